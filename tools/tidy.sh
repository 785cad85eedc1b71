#!/usr/bin/env bash
# Runs clang-tidy (the Debian package of that name) over the given sources, or over all but the tests. Build first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# Clang cannot read GCC's precompiled headers, and does not know all of its warnings.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -E 's/ -include [^ ]*cmake_pch.hxx//; s/ -Werror//' "${BUILD:-build}/compile_commands.json" >"$commands/compile_commands.json"

if [ $# -gt 0 ]; then printf '%s\n' "$@"; else git ls-files '*.cpp' ':!tests'; fi |
  xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy --quiet -p "$commands" --extra-arg=-Wno-unknown-warning-option 2>/dev/null
