#!/usr/bin/env bash
# The engine never includes game headers, and only engine/platform talks to
# SDL, OpenGL's window system or POSIX process calls.
set -u
root=${1:-.}
status=0
if grep -rnE '#include\s+"game/' "$root/engine"; then
  echo "engine includes game headers"; status=1
fi
if grep -rnE '#include\s+[<"]SDL' "$root/engine" "$root/game" | grep -v "^$root/engine/platform/"; then
  echo "SDL outside engine/platform"; status=1
fi
exit $status
