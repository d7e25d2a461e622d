#!/usr/bin/env bash
# Hostile and careless input through lbl: every case gives its exit status and
# a message that names the problem, and leaves the job's own files as they
# were. Run under the sanitizers as well, where any memory error ends lbl.
# Arguments: the lbl executable, the suite directory, the configuration
# sources (config/).
set -u
lbl=$1 suite=$2 config_sources=$3
failures=0 passes=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$suite/sample.lei" "$work/label.lei"
cp "$suite/sample.txt" "$work/records.txt"
mkdir "$work/dir"
mkfifo "$work/pipe"
mkdir "$work/empty-suite"
printf 'only;fields\n' >"$work/no-quantity.txt"
printf 'a;b;2147483647;1;\n' >"$work/huge-quantity.txt"
printf 'a;b;1;2147483647;\n' >"$work/huge-same.txt"
printf 'a;b;1;1;\nc;d;0;1;\ne;f;-3;1;\n' >"$work/none-asked.txt"
sed '1s/;60\.0;40\.0;/;1e308;40.0;/' "$work/label.lei" >"$work/wide.lei"
# A suite whose EPL printer type names a language code no generator has.
sed '1s/;TSC TTP-244 PRO;/;ZEBRA LP 2844;/' "$work/label.lei" >"$work/epl.lei"
mkdir "$work/kind13-suite"
cp -r "$config_sources" "$work/config"
sed -i 's/^@Kind 4$/@Kind 13/' "$work/config/types/05-epl-203.cfg"
"$lbl" config build "$work/config" "$work/kind13-suite/vardel.doc" >/dev/null || echo "FAIL: the kind 13 configuration was not built"
cp "$suite/BP-PRINT.LST" "$work/kind13-suite/"
sed '1s/;TSC TTP-244 PRO;/;WINDOWS DRIVER 203DPI;/' "$work/label.lei" >"$work/driver.lei"
sed '3s/^; 0;99; 0; 1;  12;  20;  24;/; 0;99; 0; 1;  12;  20;2147483647;/' "$work/label.lei" >"$work/far.lei"
sed '1s/;0;4;0;0;0;0;1;0;1;0;0;/;0;4;0;0;0;0;2147483647;0;1;0;0;/' "$work/label.lei" >"$work/across.lei"
for made in wide epl far across driver; do cmp -s "$work/label.lei" "$work/$made.lei" && echo "FAIL: $made.lei was not made"; done
protected=("$work/label.lei" "$work/records.txt")
sums() { md5sum "${protected[@]}"; }
before=$(sums)

# name | expected status | message fragment | lbl arguments (tab separated)
cases=(
  "records file is a directory|1|開 啟 失 敗|compose	$work/label.lei	$work/dir"
  "records file is a directory, print|1|開 啟 失 敗|print	$work/label.lei	$work/dir	--out	$work/out.dat"
  "label is a directory|1|Is a directory|show	$work/dir"
  "output is the records file|1|which this job reads|print	$work/label.lei	$work/records.txt	--out	$work/records.txt"
  "output is the label|1|which this job reads|print	$work/label.lei	$work/records.txt	--out	$work/label.lei"
  "output is a pipe nobody reads|1|nothing reads this pipe|print	$work/label.lei	$work/records.txt	--out	$work/pipe"
  "record without a quantity|1|no print quantity|print	$work/label.lei	$work/no-quantity.txt	--out	$work/out.dat"
  "quantity of 2147483647|1|is above 99999999|print	$work/label.lei	$work/huge-quantity.txt	--out	$work/out.dat"
  "quantity of 2147483647, compose|1|is above 99999999|compose	$work/label.lei	$work/huge-quantity.txt"
  "same number of 2147483647|1|same-number quantity|print	$work/label.lei	$work/huge-same.txt	--out	$work/out.dat"
  "quantity 0, named by its line|1|record 2: quantity 0 asks for no labels|print	$work/label.lei	$work/none-asked.txt	--out	$work/out.dat"
  "negative quantity, named by its line|1|record 3: quantity -3 asks for no labels|print	$work/label.lei	$work/none-asked.txt	--out	$work/out.dat"
  "label width 1e308|1|label width|print	$work/wide.lei	$work/records.txt	--out	$work/out.dat"
  "object at x 2147483647|1|x 2147483647 is beyond|render	$work/far.lei	--png	$work/far.png"
  "2147483647 labels across|1|labels across|compose	$work/across.lei	$work/records.txt"
  "a language that cannot print yet|1|cannot be printed yet|print	$work/epl.lei	$work/records.txt	--out	$work/out.dat	--suite	$work/kind13-suite"
  "a PDF through the driver on a full disk|1|No space left on device|print	$work/driver.lei	$work/records.txt	--out	/dev/full"
  "no configuration in the suite|1|vardel.doc: No such file or directory|show	$work/label.lei	--suite	$work/empty-suite"
  "an unknown option|2|usage: lbl print|print	$work/label.lei	$work/records.txt	--bogus	x"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name status fragment argline <<<"$row"
  IFS=$'\t' read -r -a args <<<"$argline"
  # The suite's configuration unless the case names its own (the last --suite counts).
  err=$(timeout 60 "$lbl" "${args[0]}" --suite "$suite" "${args[@]:1}" 2>&1 >/dev/null </dev/null)
  actual=$?
  if [[ $actual == "$status" && $err == *"$fragment"* ]]; then
    passes=$((passes + 1))
  else
    echo "FAIL: $name: expected status $status and \"$fragment\", got $actual: $err"
    failures=$((failures + 1))
  fi
  if [[ $(sums) != "$before" ]]; then
    echo "FAIL: $name: the job's own files changed"
    failures=$((failures + 1))
    cp "$suite/sample.lei" "$work/label.lei"
    cp "$suite/sample.txt" "$work/records.txt"
  fi
done

# A device given as the picture is written in place, never replaced.
"$lbl" render "$work/label.lei" --png /dev/null --suite "$suite" 2>/dev/null
if [[ $? == 0 && -c /dev/null ]]; then passes=$((passes + 1)); else
  echo "FAIL: render to /dev/null"
  failures=$((failures + 1))
fi
# Stopped jobs: Ctrl-C ends a write that a pipe no longer takes; SIGTERM ends
# a long job between two labels; both say what was sent and where.
yes 'Box;ABC-1;1;1;' | head -n 2000000 >"$work/many.txt"
expect_stop() {  # name, signal, expected status, output, then what lbl writes to
  local name=$1 signal=$2 status=$3 out=$4
  "$lbl" print "$work/label.lei" "$work/many.txt" --out "$out" --suite "$suite" 2>"$work/stop.err" &
  local pid=$!
  # Once lbl handles the signal (SIGINT is bit 1 of SigCgt), and a moment later
  # for the job to be under way; a slow start (sanitizers) only waits longer.
  local tries=0
  while ((tries < 200)) && ! (($(printf '%d' "0x$(awk '/^SigCgt/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)") & 2)); do
    sleep 0.1
    tries=$((tries + 1))
  done
  sleep 1
  # A file output: until labels have gone out.
  tries=0
  while [[ ! -p $out && ! -s $out ]] && ((tries < 200)); do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill "-$signal" "$pid"
  local waited=0
  while kill -0 "$pid" 2>/dev/null && ((waited < 100)); do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "lbl did not stop within 10 seconds" >>"$work/stop.err"
  fi
  wait "$pid"
  local actual=$?
  if [[ $actual == "$status" ]] && grep -q "stopped by .* sent to $out" "$work/stop.err"; then
    passes=$((passes + 1))
  else
    echo "FAIL: $name: status $actual, $(cat "$work/stop.err")"
    failures=$((failures + 1))
  fi
}
mkfifo "$work/stall"
sleep 60 <"$work/stall" &  # opens the pipe for reading and never reads
reader=$!
expect_stop "Ctrl-C while a pipe takes nothing" INT 130 "$work/stall"
kill "$reader" 2>/dev/null
expect_stop "SIGTERM during a long job" TERM 143 "$work/long.dat"
last=$(tail -c 64 "$work/long.dat" | tr -d '\r' | tail -n 1)
if [[ $last == PRINT* ]]; then passes=$((passes + 1)); else
  echo "FAIL: a stopped job ends on a whole label, not on [$last]"
  failures=$((failures + 1))
fi

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
