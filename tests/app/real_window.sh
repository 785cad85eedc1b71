#!/usr/bin/env bash
# Plays the first move of the first deal in the real window, at three sizes, and quits through the quit dialog; then a
# launch that is refused shows why.
# Usage, on an X display: real_window.sh BIN_FOLDER [SCREENSHOT_FOLDER]
set -euo pipefail
bin=$1
shots=${2:-}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch SDL_AUDIODRIVER=dummy

fail() {
  echo "real window, ${width}x$height: $*" >&2
  exit 1
}

# Moves the pointer to a point of the 750 x 1334 canvas, which is centred in the window and scaled to fit it.
point() {
  local scale=$((width * 1000 / 750 < height * 1000 / 1334 ? width * 1000 / 750 : height * 1000 / 1334))
  xdotool mousemove --window "$window" $((width / 2 + ($1 - 375) * scale / 1000)) $((height / 2 + ($2 - 667) * scale / 1000))
  sleep 0.1
}

drag_ace_to_foundation() {
  point 163 430
  xdotool mousedown 1
  point 150 400
  point 100 300
  point 57 224
  xdotool mouseup 1
}

answer_quit_dialog() {
  xdotool windowfocus "$window" key Escape
  sleep 1
  point 375 833
  xdotool click 1
}

# How long a launch takes depends on the machine, so an action is repeated until it shows its effect.
repeat_until() {
  for _ in $(seq 40); do
    "$1" 2>/dev/null || true
    sleep 1
    "$2" && return
  done
  fail "$1 had no effect"
}

has_earned_coins() { grep -qas CoinCount "$data"/preferences.sqlite*; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }
close_refusal() { xdotool windowfocus "$window" key Return; }

for size in 300x534 820x1460 1500x850; do
  width=${size%x*} height=${size#*x} data=$scratch/$size
  "$bin/solitaire" --data-dir "$data" &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Solitaire$') || fail "no window appeared"
  xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"

  repeat_until drag_ace_to_foundation has_earned_coins
  [ -z "$shots" ] || import -window "$window" "$shots/$size.png"
  repeat_until answer_quit_dialog has_quit
  wait "$game" || fail "the game ended with status $?"

  # A new player has 480.
  coins=$(echo "pref CoinCount" | "$bin/pilot" --data-dir "$data" | tr -dc 0-9)
  [ "${coins:-0}" -gt 480 ] || fail "the coins of the move were not kept"
  echo "real window, $size: moved a card and quit"
done

# A launch on a folder that something else holds, and that brings nothing forward, shows its refusal in a window of its
# own, which the return key closes.
width=520 height=260 data=$scratch/held
mkdir "$data"
exec 4<"$data"
flock 4
"$bin/solitaire" --data-dir "$data" 2>"$scratch/refused" 4<&- &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Solitaire$') || fail "no refusal appeared"
[ -z "$shots" ] || import -window "$window" "$shots/refusal.png"
repeat_until close_refusal has_quit
status=0
wait "$game" || status=$?
[ "$status" = 1 ] || fail "the refused launch ended with status $status"
grep -q 'already running on the data folder' "$scratch/refused" || fail "the refusal was not told on standard error"
echo "real window: a refused launch showed why"
