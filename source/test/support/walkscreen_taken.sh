#!/bin/bash
# scripts/walk-screen starts the walk's screen only on a display of its own: on a display
# another server already holds it says so and fails (the walk's keys would reach that server's
# windows), and on a free one it starts Xvfb and openbox. Exit 77 (skipped) without them.
set -u
screen=$1
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
d=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$d"' EXIT
# Another server on a display Xvfb picks itself.
exec 3>"$d/other.display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp >"$d/other.log" 2>&1 &
other=$!
exec 3>&-
for _ in $(seq 40); do [ -s "$d/other.display" ] && break; sleep 0.25; done
taken=:$(head -1 "$d/other.display")
[ "$taken" != : ] || { echo "the other server did not start: $(cat "$d/other.log")"; exit 1; }
failed=0
# shellcheck source=/dev/null
. "$screen"
out=$(walk_screen "$taken" "$d/taken" 2>&1)
rc=$?
case $out in
*"Xvfb did not start on display $taken"*) [ $rc -eq 1 ] || { echo "taken: return $rc, not 1"; failed=1; } ;;
*) echo "taken display $taken: \"$out\" (return $rc)"; failed=1 ;;
esac
kill -0 $other 2>/dev/null || { echo "the other server was stopped"; failed=1; }
# A free display: the other one's number and one more, until Xvfb takes one.
free=$(( ${taken#:} + 1 ))
while [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
walk_screen ":$free" "$d/free" || { echo "a free display :$free did not get a screen"; failed=1; }
DISPLAY=:$free xdotool getdisplaygeometry | grep -q "1600 1200" || { echo "the screen of :$free is not 1600x1200"; failed=1; }
kill $other
[ $failed -eq 0 ] && echo "a screen only on a display of the walk's own"
exit $failed
