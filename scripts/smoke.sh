#!/usr/bin/env bash
# smoke.sh: builds the release game, starts it in a virtual display with a fresh data folder, plays past the login
# screen with the pointer as a new player would, and leaves the lobby with Escape. Fails unless the game reaches the
# lobby and ends cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release vespry

work=$(mktemp -d)
log=$work/game.log
game=
display=
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null
    [[ -n $display ]] && kill "$display" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "smoke: $1" >&2
    tail -n 20 "$log" >&2 || true
    exit 1
}

# Waits up to $2 seconds for the flow to log its change to state $1.
wait_for_state() {
    for _ in $(seq $(($2 * 10))); do
        grep -q "to $1\$" "$log" && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before reaching $1"
        sleep 0.1
    done
    fail "the game did not reach $1 within $2 s"
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
display=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "no virtual display"
export DISPLAY=:$(cat "$work/display")

build/release/vespry --debug --data-dir "$work/data" >"$log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Vespry$' | head -n 1) || fail "no window"

wait_for_state LOGIN 60
# The login screen's "Play now" button, in the window's own points at its first size of 1136 by 640.
sleep 2
xdotool mousemove --window "$window" 400 520 click 1
wait_for_state MENU 60

sleep 3
xdotool mousemove --window "$window" 568 320 key Escape
for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "Escape did not end the game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game ended with status $status"
echo "smoke: the game reached the lobby and ended cleanly"
