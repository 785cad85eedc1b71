# Shared by ./play, ./check and .ci/run, which source it from the root of the project.

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

# Installs those of the Debian packages in the given list files that are missing.
install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(sed 's/#.*//' "$@" | xargs -n1)

  if ! grep -qsE '^VERSION_CODENAME=bookworm' /etc/os-release; then
    say "This is not Debian 12, so nothing is installed. The build needs your system's equivalents of:"
    echo "${wanted[*]}" | fold -s
    return
  fi

  for package in "${wanted[@]}"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  say "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER DEVELOPER_TOOLS [TARGET]
build() {
  say "Building ${4:-everything} in $2/"
  if ! grep -qs "^SOLITAIRE_DEVELOPER_TOOLS:BOOL=\(ON\|$3\)" "$2/CMakeCache.txt" || [ ! -f "$2/build.ninja" ]; then
    cmake --preset "$1" -DSOLITAIRE_DEVELOPER_TOOLS="$3" --log-level=WARNING >/dev/null
  fi
  cmake --build "$2" --target "${4:-all}"
}

run_tests() {
  say "Running the tests of $1/"
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
