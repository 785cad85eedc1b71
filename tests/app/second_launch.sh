#!/usr/bin/env bash
# Launches the game off-screen and then again on the same data folder: the second launch brings the first forward and
# leaves at once, also when a killed run left its socket behind and other callers misbehave on it. With the folder held
# by something that does not answer, the second launch refuses within seconds.
# Usage: second_launch.sh BIN_FOLDER
set -euo pipefail
bin=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
export XDG_CACHE_HOME=$scratch/cache XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch/run
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# The frame probe is preloaded, so a sanitizer build must not insist on its runtime coming first.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
data=$scratch/data
mkfifo "$scratch/orders"

fail() {
  echo "$1" >&2
  exit 1
}

# Starts the game with the probe, which writes a "." for each frame, and waits up to a minute for the first one. It
# runs until its input ends, with its log on.
launch() {
  LD_PRELOAD=$bin/bench_probe.so "$bin/solitaire" --dev --data-dir "$data" <"$scratch/orders" >"$scratch/frames" \
    2>"$scratch/log$1" &
  game=$!
  exec 3>"$scratch/orders"
  for _ in $(seq 600); do
    if grep -q '\.' "$scratch/frames" || ! kill -0 "$game" 2>/dev/null; then break; fi
    sleep 0.1
  done
  grep -q '\.' "$scratch/frames" || fail "the game drew no frame: $(tail -c 300 "$scratch/log$1")"
  : >"$scratch/frames"
}

socket_file() {
  local found=("$scratch"/run/solitaire-*.socket)
  [ -S "${found[0]}" ] || fail "the running game has no socket"
  echo "${found[0]}"
}

# The second launch, with a watchdog far past the time it may take. Sets `status`.
launch_again() {
  status=0
  timeout 30 "$bin/solitaire" --data-dir "$data" </dev/null 4<&- >/dev/null 2>"$scratch/again" || status=$?
}

# A killed run leaves its socket; the next run takes it over.
launch 1
socket=$(socket_file)
kill -KILL "$game"
wait "$game" 2>/dev/null || true
exec 3>&-
[ -S "$socket" ] || fail "the killed run left no socket, so its taking over goes untried"
launch 2

# Callers that send too much, or nothing at all, as many as the game hears at once, are dropped and keep nobody waiting
# for long.
python3 - "$socket" "$scratch/callers" 3>&- <<'PY' &
import socket, sys, time
silent = []
for _ in range(4):
    caller = socket.socket(socket.AF_UNIX)
    caller.connect(sys.argv[1])
    silent.append(caller)
flood = socket.socket(socket.AF_UNIX)
flood.connect(sys.argv[1])
try:
    flood.sendall(b"x" * (1 << 20))
except OSError:
    pass  # dropped while it sent
open(sys.argv[2], "w").close()
time.sleep(60)
PY
for _ in $(seq 50); do
  if [ -e "$scratch/callers" ]; then break; fi
  sleep 0.1
done
[ -e "$scratch/callers" ] || fail "the misbehaving callers could not reach the game"
launch_again
[ "$status" = 0 ] || fail "the second launch ended with $status: $(tail -c 300 "$scratch/again")"
[ ! -s "$scratch/again" ] || fail "the second launch said something: $(tail -c 300 "$scratch/again")"
for _ in $(seq 50); do
  if grep -q 'brought this window forward' "$scratch/log2"; then break; fi
  sleep 0.1
done
grep -q 'brought this window forward' "$scratch/log2" || fail "the running game did not come forward"
kill -0 "$game" 2>/dev/null || fail "the running game ended"
exec 3>&-
wait "$game" || fail "the running game did not end in order"

# The folder is held and the socket is heard, but nothing answers: a game that hangs.
python3 - "$socket" "$scratch/heard" <<'PY' &
import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen()
caller, _ = server.accept()
with open(sys.argv[2], "wb") as heard:
    heard.write(caller.recv(64))
time.sleep(60)
PY
for _ in $(seq 50); do
  if [ -S "$socket" ]; then break; fi
  sleep 0.1
done
exec 4<"$data"
flock 4
launch_again
[ "$status" = 1 ] || fail "the refused launch ended with $status"
grep -q 'already running on the data folder' "$scratch/again" || fail "the refusal was not told: $(cat "$scratch/again")"
[ -s "$scratch/heard" ] || fail "the refused launch never asked the running game to come forward"
echo "a second launch brings the running game forward, and is refused in bounded time when it cannot"
