#!/usr/bin/env bash
# Launches the game off-screen, damages every file that it left in its cache folder as a full disk, a crash or another
# program leaves them (cut short, zeros, garbage), and launches it again after each: every launch draws its first frame.
# Usage: damaged_cache.sh BIN_FOLDER
set -euo pipefail
source "$(dirname "$0")/offscreen.sh" "$1"
mkfifo "$scratch/orders"

# Starts the game with the probe, which writes a "." for each frame, and waits up to a minute for the first one. Ending
# its input then has it quit in order.
launch() {
  LD_PRELOAD=$bin/bench_probe.so "$bin/solitaire" --data-dir "$scratch/data" <"$scratch/orders" >"$scratch/frames" \
    2>"$scratch/log" &
  local game=$! status=0
  exec 3>"$scratch/orders"
  for _ in $(seq 600); do
    if grep -q '\.' "$scratch/frames" || ! kill -0 "$game" 2>/dev/null; then break; fi
    sleep 0.1
  done
  exec 3>&-
  wait "$game" || status=$?
  if ! grep -q '\.' "$scratch/frames"; then
    echo "the launch $1 drew no frame (exit status $status): $(tail -c 300 "$scratch/log")" >&2
    exit 1
  fi
}

damage() {
  [ -d "$XDG_CACHE_HOME" ] || return 0
  find "$XDG_CACHE_HOME" -type f -print0 2>/dev/null | while IFS= read -r -d '' file; do
    local size
    size=$(stat -c %s "$file")
    case $1 in
      cut) truncate -s $((size / 2)) "$file" ;;
      zeros) head -c "$size" /dev/zero >"$file" ;;
      garbage) head -c "$size" /dev/urandom >"$file" ;;
    esac
  done
}

launch first
for kind in cut zeros garbage; do
  damage "$kind"
  launch "after the cache was damaged ($kind)"
done
echo "every launch drew its first frame, whatever the cache held"
