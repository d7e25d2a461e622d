#!/usr/bin/env bash
# lbl print through the printer ports: COM1 to the simulated serial printer
# (with its status replies), LPT1 to a plain printer device, and the message
# for a port whose device is missing.
# Arguments: the lbl executable, the suite directory, the simulated printer program.
set -u
lbl=$1 suite=$2 sim=$3
failures=0 passes=0
check() {  # name, expected, actual
  if [[ "$2" == "$3" ]]; then passes=$((passes + 1)); else echo "FAIL: $1 (expected [$2], got [$3])"; failures=$((failures + 1)); fi
}
work=$(mktemp -d)
sim_pid=
stop_sim() {
  if [[ -n "$sim_pid" ]]; then kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null; sim_pid=; fi
}
trap 'stop_sim; rm -rf "$work"' EXIT

# The suite directory of these tests: the delivered files and our ports.ini.
mkdir "$work/suite"
cp "$suite/vardel.doc" "$suite/BP-PRINT.LST" "$suite/sample.lei" "$suite/sample.txt" "$work/suite/"
cd "$work/suite"
printf 'COM1=./ttyPRN\nCOM2=./missing-tty\nLPT1=./lp0\n' > ports.ini
now=2026-12-12T10:00:00

"$lbl" print sample.lei sample.txt --out "$work/file.dat" --now $now --suite . 2>/dev/null
check "the job to FILE" 0 $?

# Starts the simulated printer with a status protocol (TSPL unless named: the
# sample is a TSPL label) and a script of conditions; waits until its line is
# there.
start_sim() {
  "$sim" --link ./ttyPRN --record "$1" --protocol "${3:-tspl}" --script "$2" > /dev/null &
  sim_pid=$!
  for _ in $(seq 1 200); do [[ -e ./ttyPRN ]] && return 0; sleep 0.05; done
  return 1
}
without_status_requests() { perl -0777 -pe 's/\x1B!\?//g' "$1"; }

start_sim "$work/com1.bin" ready; check "the simulated printer starts" 0 $?
"$lbl" print sample.lei sample.txt --port COM1 --now $now --suite . 2>/dev/null
check "the job to COM1" 0 $?
stop_sim
cmp -s <(without_status_requests "$work/com1.bin") "$work/file.dat"
check "COM1 receives the FILE stream, with status requests between passes" 0 $?
requests=$(grep -c $'\x1B!?' "$work/com1.bin")
[[ $requests -gt 0 ]]; check "the printer was asked for its status" 0 $?

# Out of paper at the first request: the job waits, asks again and goes on.
start_sim "$work/paper.bin" paper,ready
err=$("$lbl" print sample.lei sample.txt --port COM1 --now $now --suite . 2>&1 >/dev/null)
check "the job waits out the paper" 0 $?
stop_sim
[[ "$err" == *"Out of Paper"* ]]; check "the printer's message is shown" 0 $?
cmp -s <(without_status_requests "$work/paper.bin") "$work/file.dat"
check "nothing is lost or repeated while waiting" 0 $?

: > lp0
"$lbl" print sample.lei sample.txt --port LPT1 --now $now --suite . 2>/dev/null
check "the job to LPT1 on a plain printer device" 0 $?
cmp -s lp0 "$work/file.dat"; check "LPT1 receives the FILE stream" 0 $?

err=$("$lbl" print sample.lei sample.txt --port COM2 --now $now --suite . 2>&1 >/dev/null)
check "a missing COM2 device ends the job" 1 $?
[[ "$err" == *"< COM2 >"* ]]; check "message 214 names COM2" 0 $?

# The sample on a ZPL printer at COM1: the commands of the FILE stream without
# their line ends, ~HS between records; out of paper at the first request.
LC_ALL=C sed 's/TSC TTP-244 PRO/ZEBRA GK420T/' sample.lei > zpl.lei
"$lbl" print zpl.lei sample.txt --out "$work/zpl-file.dat" --now $now --suite . 2>/dev/null
check "the ZPL job to FILE" 0 $?
start_sim "$work/zpl.bin" paper,ready zpl
err=$("$lbl" print zpl.lei sample.txt --port COM1 --now $now --suite . 2>&1 >/dev/null)
check "the ZPL job to COM1 waits out the paper" 0 $?
stop_sim
[[ "$err" == *"Out of Paper! Please Check..."* ]]; check "the ZPL printer's message is shown" 0 $?
cmp -s <(perl -0777 -pe 's/~HS//g' "$work/zpl.bin") <(perl -0777 -pe 's/\r\n//g' "$work/zpl-file.dat")
check "COM1 receives the ZPL commands back to back" 0 $?
requests=$(grep -o '~HS' "$work/zpl.bin" | wc -l)
[[ $requests -eq 3 ]]; check "asked once after each of the first two records, and again after paper out" 0 $?

# The sample on a DPL printer at COM1: the FILE stream as it is (DPL ends its
# lines in CR LF on every channel), SOH "F" CR between records; a paper jam
# at the first request.
LC_ALL=C sed 's/TSC TTP-244 PRO/DATAMAX E-4204B/' sample.lei > dpl.lei
"$lbl" print dpl.lei sample.txt --out "$work/dpl-file.dat" --now $now --suite . 2>/dev/null
check "the DPL job to FILE" 0 $?
start_sim "$work/dpl.bin" jam,ready dpl
err=$("$lbl" print dpl.lei sample.txt --port COM1 --now $now --suite . 2>&1 >/dev/null)
check "the DPL job to COM1 waits out the jam" 0 $?
stop_sim
[[ "$err" == *"Paper Jam! Please Check..."* ]]; check "the DPL printer's message is shown" 0 $?
cmp -s <(perl -0777 -pe 's/\x01F\r//g' "$work/dpl.bin") "$work/dpl-file.dat"
check "COM1 receives the DPL commands of the FILE stream" 0 $?
requests=$(perl -0777 -ne 'print scalar(() = /\x01F\r/g)' "$work/dpl.bin")
[[ $requests -eq 3 ]]; check "DPL: asked after each of the first two records, and again after the jam" 0 $?

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
