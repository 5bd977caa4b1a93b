#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, waits for its window, asks it to
# close like a window manager would, and expects exit status 0.
set -euo pipefail
game=$1
send_close=$2

if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export ALSOFT_DRIVERS=null

"$game" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Picture Cross" | head -n 1)
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q "Geometry: 1024x768" <<<"$geometry"
sleep 1
kill -0 "$pid"
"$send_close" "$window"
status=0
timeout 30 tail --pid="$pid" -f /dev/null || status=$?
wait "$pid" || status=$?
echo "exit status: $status"
exit "$status"
