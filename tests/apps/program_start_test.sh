#!/usr/bin/env bash
# Each program started without a display says so in one line on standard
# error and exits 2, instead of aborting.
#   program_start_test.sh PROGRAM...
set -u
failed=0
for program in "$@"; do
  name=$(basename "$program")
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$out" | grep -c .)
  if [[ $status -ne 2 || $lines -ne 1 || "$out" != "$name: no display"* ]]; then
    echo "FAIL $name without a display: exit $status, said: $out"
    failed=1
  fi
done
exit $failed
