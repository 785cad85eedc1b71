#!/usr/bin/env bash
# Launches the game with no window on data folders that another program or a damaged disk has tampered with. Every file
# that a first launch leaves is replaced in turn by a pipe, a link to a file outside, a folder and a device: each launch
# must reach the table within seconds, and what a link names must stay as it was. Then folders that the game must not
# use at all (the root, the system's own, a file, an empty name, one that others can write into) must be refused with
# a message that names them, before anything is written.
# Usage: hostile_folder.sh BIN_FOLDER
set -euo pipefail
source "$(dirname "$0")/offscreen.sh" "$1"
data=$scratch/data
fail() {
  echo "$*" >&2
  exit 1
}

# Runs the pilot to the table and quits it in order; a hang is cut short. Answers its exit status.
play() {
  local status=0
  printf 'settle\nwait 1\n' | timeout 30 "$bin/pilot" --now 2026-03-10T09:00:00 "$@" >"$scratch/answers" \
    2>"$scratch/log" || status=$?
  return $status
}

play --data-dir "$data" || fail "the first launch failed: $(tail -c 300 "$scratch/log")"
mapfile -t files < <(cd "$data" && find . -type f ! -name '*.damaged-*' | sort)
[ "${#files[@]}" -ge 10 ] || fail "the first launch left only ${#files[@]} files"
pristine=$scratch/pristine
cp -a "$data" "$pristine"

for kind in pipe link folder device; do
  rm -rf "$data" "$scratch/outside"
  cp -a "$pristine" "$data"
  mkdir "$scratch/outside"
  index=0
  for file in "${files[@]}"; do
    rm -f "$data/$file"
    case $kind in
      pipe) mkfifo "$data/$file" ;;
      link)
        index=$((index + 1))
        echo "not the game's" >"$scratch/outside/$index"
        chmod 644 "$scratch/outside/$index"
        ln -s "$scratch/outside/$index" "$data/$file"
        ;;
      folder) mkdir "$data/$file" ;;
      device) mknod "$data/$file" c 1 3 2>/dev/null || ln -s /dev/null "$data/$file" ;;
    esac
  done
  SECONDS=0
  play --data-dir "$data" || fail "with a $kind in place of each file the launch failed: $(tail -c 300 "$scratch/log")"
  grep -q '"ok":false' "$scratch/answers" && fail "with a $kind in place of each file: $(cat "$scratch/answers")"
  [ $SECONDS -le 20 ] || fail "with a $kind in place of each file the launch took $SECONDS s"
  for outside in "$scratch"/outside/*; do
    [ -e "$outside" ] || continue
    [ "$(cat "$outside")" = "not the game's" ] || fail "a link was written through: $(cat "$outside" | head -c 100)"
    [ "$(stat -c %a "$outside")" = 644 ] || fail "the mode of a file that a link names was changed"
  done
  if [ $kind = pipe ]; then
    [ -p "$data/journal.jsonl" ] || fail "the pipe in the journal's place was not left alone"
    grep -q 'journal.jsonl: the journal is not written' "$scratch/log" || fail "the log does not say why"
  fi
done

# A journal whose last line was cut short: the next entry starts a line of its own.
rm -rf "$data" && cp -a "$pristine" "$data"
printf '{"time":17731' >"$data/journal.jsonl"
play --data-dir "$data" || fail "with a torn journal the launch failed"
[ "$(head -n 1 "$data/journal.jsonl")" = '{"time":17731' ] || fail "the torn line was glued to: $(head -c 100 "$data/journal.jsonl")"
sed -n 2p "$data/journal.jsonl" | grep -q '^{"time":[0-9]*,"sdk":' || fail "the next entry does not start a line"

# Folders that must be refused, each with the words that say why.
echo "a file" >"$scratch/plain"
mkdir -m 777 "$scratch/strangers"
mkdir -m 1777 "$scratch/shared"
chown 65534 "$scratch/strangers" 2>/dev/null || true
refused=("/:the root of the file system" "/etc:one of the system's own folders" "/proc:one of the system's own folders"
  "/proc/self/fd:a file system of the system's own" "$scratch/plain:is no folder"
  "$scratch/plain/data:inside something that is no folder" ":must name a folder"
  "$scratch/shared:shared with other users")
[ "$(stat -c %u "$scratch/strangers")" != "$(id -u)" ] && refused+=("$scratch/strangers:belongs to another user")
for row in "${refused[@]}"; do
  folder=${row%%:*} why=${row#*:}
  status=0
  play --data-dir "$folder" || status=$?
  [ $status -ne 0 ] && [ $status -ne 124 ] || fail "--data-dir '$folder' was not refused (exit status $status)"
  grep -q -- "$why" "$scratch/log" || fail "--data-dir '$folder' was refused without saying that it $why: $(tail -c 300 "$scratch/log")"
  [ -z "$folder" ] || grep -qF -- "$folder" "$scratch/log" || fail "the refusal does not name $folder"
done
[ "$(cat "$scratch/plain")" = "a file" ] || fail "the file named as a folder was written"
[ "$(stat -c %a "$scratch/shared")" = 1777 ] || fail "the shared folder was made private"
[ ! -e /preferences.sqlite ] && [ ! -e /etc/preferences.sqlite ] || fail "a system folder was written"

# A folder of one's own that others can write into is made private and used.
mkdir -m 777 "$scratch/open"
play --data-dir "$scratch/open" || fail "a folder of one's own that was open to others was refused"
[ "$(stat -c %a "$scratch/open")" = 700 ] || fail "the open folder was not made private"
grep -q "now private" "$scratch/log" || fail "the log does not say that the folder was made private"

# A value of 128 KB is cut short in the message, as any other.
long=$(head -c 131072 /dev/zero | tr '\0' 'a')
for option in --data-dir --settings; do
  play "$option" "$scratch/$long" || true
  [ "$(wc -c <"$scratch/log")" -lt 2000 ] || fail "$option of 128 KB is echoed whole ($(wc -c <"$scratch/log") bytes)"
done
echo "every hostile file was left alone and every unsafe folder refused"
