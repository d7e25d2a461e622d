#!/usr/bin/env bash
# The lbl tool from the outside: exit statuses, messages and output forms.
# Arguments: the lbl executable, the suite directory, the tests directory.
set -u
lbl=$1 suite=$2
failures=0 passes=0
check() {  # name, command status expected, actual
  if [[ "$2" == "$3" ]]; then passes=$((passes + 1)); else echo "FAIL: $1 (expected [$2], got [$3])"; failures=$((failures + 1)); fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$lbl" >/dev/null 2>&1; check "no arguments is a usage error" 2 $?

# Arguments: status, and the text that must appear (help on standard output,
# problems on standard error).
# name | expected status | stream | fragment | arguments (tab separated)
arg_cases=(
  "help|0|out|usage: lbl show LABEL|--help"
  "help as a command|0|out|lbl config dump FILE|help"
  "help of one command|0|out|usage: lbl print LABEL RECORDS|print	--help"
  "version|0|out|lbl 0.|--version"
  "unknown command|2|err|lbl: unknown command frobnicate|frobnicate"
  "unknown option|2|err|lbl: unknown option --bogus|print	a.lei	b.txt	--bogus	x"
  "option without its value|2|err|lbl: --out needs a value|print	a.lei	b.txt	--out"
  "record 0|2|err|--record 0: records count from 1|render	a.lei	--png	x.png	--record	0"
  "a port that is none|2|err|--port COM3: not COM1, COM2, LPT1 or LPT2|print	a.lei	b.txt	--port	COM3"
  "a malformed time|2|err|--now yesterday: not a time|compose	a.lei	b.txt	--now	yesterday"
  "outputs that exclude each other|2|err|exclude each other|print	a.lei	b.txt	--out	x	--port	COM1"
)
# A job that went out says what it sent and where.
"$lbl" print "$suite/sample.lei" "$suite/sample.txt" --out "$work/summary.dat" --suite "$suite" 2>"$work/summary.err"
check "the sample prints" 0 $?
check "the summary" "lbl: 3 record(s), 6 label(s) sent to $work/summary.dat" "$(cat "$work/summary.err")"

for row in "${arg_cases[@]}"; do
  IFS='|' read -r name status stream fragment argline <<<"$row"
  IFS=$'\t' read -r -a lbl_args <<<"$argline"
  "$lbl" "${lbl_args[@]}" >"$work/args.out" 2>"$work/args.err"
  actual=$?
  text=$(cat "$work/args.$stream")
  if [[ $actual == "$status" && $text == *"$fragment"* ]]; then passes=$((passes + 1)); else
    echo "FAIL: $name (expected $status and [$fragment] on std$stream, got $actual: $text)"
    failures=$((failures + 1))
  fi
done
"$lbl" show >/dev/null 2>&1; check "show without a label is a usage error" 2 $?

out=$("$lbl" show "$suite/sample.lei" --suite "$suite"); check "show reads the sample" 0 $?
for key in '"header":{"printer_type":' '"layout":[' '"objects":[{"link":' '"items":[' '"field_name":'; do
  [[ "$out" == *"$key"* ]]; check "show prints $key" 0 $?
done

printf '3;100.0;' > "$work/bad.lei"
err=$("$lbl" show "$work/bad.lei" --suite "$suite" 2>&1 >/dev/null); check "a file that is not a label exits 1" 1 $?
[[ "$err" == *"< $work/bad.lei >"* ]]; check "the message names the label path" 0 $?
"$lbl" show "$work/none.lei" --suite "$suite" >/dev/null 2>&1; check "a missing label exits 1" 1 $?

"$lbl" config dump "$suite/vardel.doc" > "$work/dump.txt"; check "dump reads the delivered file" 0 $?
grep -q '^\[MACH\]' "$work/dump.txt"; check "dump lists MACH" 0 $?
grep -q '^# model catalogue' "$work/dump.txt"; check "dump lists the catalogue" 0 $?
"$lbl" config dump "$work/none.doc" >/dev/null 2>&1; check "dump of a missing file exits 1" 1 $?

# compose: the sample job, pass by pass (serial counted by the program).
expected='{"record":1,"pass":1,"position":[0,0],"quantity":1,"values":["Carton of apples","APL-000123","0001",""]}
{"record":1,"pass":2,"position":[0,0],"quantity":1,"values":["Carton of apples","APL-000123","0002",""]}
{"record":2,"pass":1,"position":[0,0],"quantity":1,"values":["Crate of pears","PER-004567","0003",""]}
{"record":2,"pass":2,"position":[0,0],"quantity":1,"values":["Crate of pears","PER-004567","0004",""]}
{"record":2,"pass":3,"position":[0,0],"quantity":1,"values":["Crate of pears","PER-004567","0005",""]}
{"record":3,"pass":1,"position":[0,0],"quantity":1,"values":["Box of plums","PLM-010203","0006",""]}'
out=$("$lbl" compose "$suite/sample.lei" "$suite/sample.txt" --now 2026-12-12T10:00:00 --suite "$suite"); check "compose runs the sample job" 0 $?
[[ "$out" == "$expected" ]]; check "compose prints every pass" 0 $?
"$lbl" compose "$suite/sample.lei" "$work/none.txt" --suite "$suite" >/dev/null 2>"$work/err.txt"; check "a missing record file exits 1" 1 $?
grep -q "none.txt" "$work/err.txt"; check "the message names the record file" 0 $?
"$lbl" compose "$suite/sample.lei" "$suite/sample.txt" --now yesterday >/dev/null 2>&1; check "a bad --now is a usage error" 2 $?

# print: the sample job on a ZPL printer, byte for byte (the serial number is
# counted by the printer: one print command per record).
LC_ALL=C sed 's/TSC TTP-244 PRO/ZEBRA GK420T/' "$suite/sample.lei" > "$work/zpl.lei"
zpl_label() {  # name, code 128 data, readable text, serial, quantity
  printf '^XA\r\n^LL319^FS\r\n^LH2,0^FS\r\n^FT24,24^ABN,11,7^FD%s^FS\r\n' "$1"
  printf '^FT24,144^BCN,80,N,N,N^BY2^FD%s^FS\r\n^FT24,164^A0N,20,20^FD%s^FS\r\n' "$2" "$3"
  printf '^FT24,200^AAN,9,5^SN%s,1,Y^FS\r\n^FO12,12^GB448,288,3^FS\r\n' "$4"
  printf '^PON^FS\r\n^PQ%s,8,1,Y^FS\r\n^XB^FS\r\n^XZ\r\n' "$5"
}
{
  printf '~JO\r\n^XA^EG^XZ\r\n^XA\r\n^PMN\r\n^PR2\r\n^MD0\r\n^MTT\r\n^MNY\r\n^MMR\r\n^JMA\r\n^XZ\r\n'
  zpl_label 'Carton of apples' '>:APL->5000123' 'APL-000123' 0001 2
  zpl_label 'Crate of pears' '>:PER->5004567' 'PER-004567' 0003 3
  zpl_label 'Box of plums' '>:PLM->5010203' 'PLM-010203' 0006 1
} > "$work/zpl-expected.dat"
"$lbl" print "$work/zpl.lei" "$suite/sample.txt" --out "$work/zpl.dat" --suite "$suite" 2>/dev/null
check "print sends the sample job to a ZPL printer" 0 $?
cmp -s "$work/zpl-expected.dat" "$work/zpl.dat"; check "the ZPL commands are the expected bytes" 0 $?

# print: the sample job on a DPL printer, byte for byte. Rows and columns in
# 0.1 mm, rows from the bottom of the 319-dot label: the name at 319 - 24 =
# 295 dots (36.9 mm); the Code 128 bars 22 dots above their readable line,
# which is a text record in font 9; the serial counted by the printer (+01);
# the box 3 dots thick. Setting 2 (8) lies outside its row and is sent as 0.
LC_ALL=C sed 's/TSC TTP-244 PRO/DATAMAX E-4204B/' "$suite/sample.lei" > "$work/dpl.lei"
dpl_label() {  # name, code 128 data, readable text, serial, quantity
  printf '\002V0\r\002e\r\002O0220\r\002f220\r\002s\r\002m\r'
  printf '\002L\rD11\rH10\rPC\rSA\rpA\rC0000\rR0000\rA1\r\n191100100000000 \r\n'
  printf '111100003690030%s\r\n1e4210003470030%s\r\n191100803150030%s\r\n' "$1" "$2" "$3"
  printf '101100001490030%s\r\n+01\r\n1X1100000240015b0564036400040004\r\n' "$4"
  printf '\002Q%04d\r^01\rE\r' "$5"
}
{
  dpl_label 'Carton of apples' '&BAPL-&C000123' 'APL-000123' 0001 2
  dpl_label 'Crate of pears' '&BPER-&C004567' 'PER-004567' 0003 3
  dpl_label 'Box of plums' '&BPLM-&C010203' 'PLM-010203' 0006 1
} > "$work/dpl-expected.dat"
"$lbl" print "$work/dpl.lei" "$suite/sample.txt" --out "$work/dpl.dat" --suite "$suite" 2>/dev/null
check "print sends the sample job to a DPL printer" 0 $?
cmp -s "$work/dpl-expected.dat" "$work/dpl.dat"; check "the DPL commands are the expected bytes" 0 $?

# print: the sample job on a TPCL printer, byte for byte: a format and a data
# pass per record, the serial number counted by the printer (its field's
# increment), the readable line of the Code 128 a text field of its own.
LC_ALL=C sed 's/TSC TTP-244 PRO/TEC B-EX4T1 203DPI/' "$suite/sample.lei" > "$work/tpcl.lei"
tpcl_label() {  # name, code 128 data, readable text, serial, quantity
  printf '{D0420,0600,0400|}\r\n{AX;+000,+000,+00|}\r\n{AY;+00,0|}\r\n{C|}'
  printf '{PC000;0030,0055,05,05,B,+00,00,B,+0000000000|}\r\n'
  printf '{XB00;0030,0080,A,3,04,0,0100,+0000000000,000,0,00|}\r\n'
  printf '{PC001;0030,0220,10,10,H,+00,00,B,+0000000000|}\r\n'
  printf '{PC002;0030,0265,05,05,A,+00,00,B,+0000000001|}\r\n'
  printf '{LC;0015,0015,0575,0375,1,3|}\r\n'
  printf '{RC00;%s|}\r\n{RB00;%s|}\r\n{RC01;%s|}\r\n{RC02;%s|}\r\n' "$1" "$2" "$3" "$4"
  printf '{XS;I,%s,0002D9200|}\r\n' "$5"
}
{
  tpcl_label 'Carton of apples' '>6APL->5000123' 'APL-000123' 0001 0002
  tpcl_label 'Crate of pears' '>6PER->5004567' 'PER-004567' 0003 0003
  tpcl_label 'Box of plums' '>6PLM->5010203' 'PLM-010203' 0006 0001
} > "$work/tpcl-expected.dat"
"$lbl" print "$work/tpcl.lei" "$suite/sample.txt" --out "$work/tpcl.dat" --suite "$suite" 2>/dev/null
check "print sends the sample job to a TPCL printer" 0 $?
cmp -s "$work/tpcl-expected.dat" "$work/tpcl.dat"; check "the TPCL commands are the expected bytes" 0 $?

# The same job on an IPL printer: no counters in the printer, so every label
# is a pass of its own with the set-up at each record's first pass; format 4
# turned into the printer's axes (direction 0: x = 319 - y, y = x, field
# rotation 3), the readable line of the Code 128 as a field of its own.
LC_ALL=C sed 's/TSC TTP-244 PRO/INTERMEC 3440/' "$suite/sample.lei" > "$work/ipl.lei"
ipl_set_up() { printf '\002\004\003\r\n\002\001\003\r\n\002\017I0\003\r\n\002\017S20\003\r\n\002\017d0\003\r\n'; }
ipl_label() {  # name, barcode data, serial
  printf '\002\033P\003\r\n\002E4;F4\003\r\n\002H0;o0,0;f0;c0;h1;w1;d3, ;\003\r\n'
  printf '\002H1;o295,24;f3;c1,0;h1;w1;b0;d3,%s;\003\r\n' "$1"
  printf '\002B2;o255,24;f3;c6,0;r1;i0;h80;w2;d3,%s;\003\r\n\002H3;o170,24;f3;c0,0;h1;w1;d3,%s;\003\r\n' "$2" "$2"
  printf '\002H4;o119,24;f3;c0,0;h1;w1;b0;d3,%s;\003\r\n\002W5;o19,12;w3;l288;h448;\003\r\n' "$3"
  printf '\002R;\003\r\n\002\033E4\003\r\n\002\0371\0361\027\003\r\n'
}
{
  ipl_set_up; ipl_label 'Carton of apples' 'APL-000123' 0001; ipl_label 'Carton of apples' 'APL-000123' 0002
  ipl_set_up; ipl_label 'Crate of pears' 'PER-004567' 0003; ipl_label 'Crate of pears' 'PER-004567' 0004
  ipl_label 'Crate of pears' 'PER-004567' 0005
  ipl_set_up; ipl_label 'Box of plums' 'PLM-010203' 0006
} > "$work/ipl-expected.dat"
"$lbl" print "$work/ipl.lei" "$suite/sample.txt" --out "$work/ipl.dat" --suite "$suite" 2>/dev/null
check "print sends the sample job to an IPL printer" 0 $?
cmp -s "$work/ipl-expected.dat" "$work/ipl.dat"; check "the IPL commands are the expected bytes" 0 $?

# And on an Easy Plug printer: millimetres, the vertical position from the far
# edge (319 dots less y), the serial counted by the printer (+1 a label), the
# Code 128 with its readable line at the left as a graphic the printer keeps
# for the record (its rows are the rendering library's), and "#!P1" at the
# end of the job.
LC_ALL=C sed 's/TSC TTP-244 PRO/AVERY DENNISON 64-04/' "$suite/sample.lei" > "$work/easyplug.lei"
easyplug_record() {  # name, serial, quantity
  printf '#!A1#IMNE60.0/40.0\r\n#PR4/4/\r\n#R+8/+0\r\n#RX0\r\n#!H0\r\n#DC\r\n#DO1\r\n#DK1//\r\n<rows>\r\n#ER0\r\n'
  printf '#T3.00#J36.91#M1/1#YT101/0///%s\r\n#T3.0#J31.9#M1/1#YK1/0\r\n' "$1"
  printf '#T3.00#J14.89#M1/1#YT100/0/+1/1/%s\r\n#T1.5#J2.4#YR0/0/0.4/56.1/36.0\r\n#Q%s/#G' "$2" "$3"
}
{
  easyplug_record 'Carton of apples' 0001 2; easyplug_record 'Crate of pears' 0003 3
  easyplug_record 'Box of plums' 0006 1; printf '#!P1'
} > "$work/easyplug-expected.dat"
"$lbl" print "$work/easyplug.lei" "$suite/sample.txt" --out "$work/easyplug.dat" --suite "$suite" 2>/dev/null
check "print sends the sample job to an Easy Plug printer" 0 $?
perl -0777 -pe 's{(#DK\d+//\r\n)(/[0-9A-F]*\r\n)+}{$1<rows>\r\n}g' "$work/easyplug.dat" > "$work/easyplug-rows.dat"
cmp -s "$work/easyplug-expected.dat" "$work/easyplug-rows.dat"; check "the Easy Plug commands are the expected bytes" 0 $?

# print: the sample job on an EPL printer, byte for byte. EPL has no
# counters: every label goes as a pass of its own with its own number, each
# record starts with the set-up; printer setting 2 (8) is the copies of P.
LC_ALL=C sed 's/TSC TTP-244 PRO/ZEBRA LP 2844/' "$suite/sample.lei" > "$work/epl.lei"
epl_label() {  # name, barcode data, serial
  printf 'N\r\nA24,24,0,2,1,1,N,"%s"\r\nB24,64,0,1,2,4,80,B,"%s"\r\n' "$1" "$2"
  printf 'A24,200,0,1,1,1,N,"%s"\r\nX12,12,3,460,300\r\nP1,8\r\n' "$3"
}
epl_setup() { printf 'N\nq479\nZB\r\nGK"*"\r\nJB\r\nQ319,15\r\nR2,0\nS0\nI8,0,001\nD2\r\n'; }
{
  epl_setup; epl_label 'Carton of apples' 'APL-000123' 0001; epl_label 'Carton of apples' 'APL-000123' 0002
  epl_setup; epl_label 'Crate of pears' 'PER-004567' 0003; epl_label 'Crate of pears' 'PER-004567' 0004
  epl_label 'Crate of pears' 'PER-004567' 0005
  epl_setup; epl_label 'Box of plums' 'PLM-010203' 0006
} > "$work/epl-expected.dat"
"$lbl" print "$work/epl.lei" "$suite/sample.txt" --out "$work/epl.dat" --suite "$suite" 2>/dev/null
check "print sends the sample job to an EPL printer" 0 $?
cmp -s "$work/epl-expected.dat" "$work/epl.dat"; check "the EPL commands are the expected bytes" 0 $?

# print: the sample job on an SBPL printer, byte for byte. Positions from the
# head origin 834 (832 + setting 0) across and 319 down, turned a half; the
# fixed box goes once into the overlay, which every label recalls.
LC_ALL=C sed 's/TSC TTP-244 PRO/SATO CL408E/' "$suite/sample.lei" > "$work/sbpl.lei"
sbpl_label() {  # name, barcode data, serial
  printf '\033A\033*\033Z\033A\033AR\033%%0\033V319\033U \r\n'
  printf '\033%%2\033H810\033V295\033P00\033L0101\033XS%s\r\n' "$1"
  printf '\033%%2\033H810\033V255\033P00\033BG040802B04C06%s\r\n\033%%2\033H810\033V170\033P02\033L0101\033M%s\r\n' "$2" "$2"
  printf '\033%%2\033H810\033V119\033P00\033L0101\033XU%s\r\n\033/\r\n\033Q1\r\n\033Z' "$3"
  head -c 50 /dev/zero
}
{
  printf '\033A\033*X\033Z\033A\033#E0\033Z\033A\033#D1\033Z\033A\033CS1\033Z'
  printf '\033A\033*&\033Z\033A\033%%2\033H822\033V307\033FW0303H448V288\r\n\033&\033Z'
  head -c 20 /dev/zero
  sbpl_label 'Carton of apples' 'APL-000123' 0001; sbpl_label 'Carton of apples' 'APL-000123' 0002
  sbpl_label 'Crate of pears' 'PER-004567' 0003; sbpl_label 'Crate of pears' 'PER-004567' 0004
  sbpl_label 'Crate of pears' 'PER-004567' 0005; sbpl_label 'Box of plums' 'PLM-010203' 0006
} > "$work/sbpl-expected.dat"
"$lbl" print "$work/sbpl.lei" "$suite/sample.txt" --out "$work/sbpl.dat" --suite "$suite" 2>/dev/null
check "print sends the sample job to an SBPL printer" 0 $?
cmp -s "$work/sbpl-expected.dat" "$work/sbpl.dat"; check "the SBPL commands are the expected bytes" 0 $?

# A printer type printed through the driver: one PDF document for the job,
# one page per group of labels (serial numbers are counted by the program).
sed 's/TSC TTP-244 PRO/WINDOWS DRIVER 203DPI/' "$suite/sample.lei" > "$work/driver.lei"
"$lbl" print "$work/driver.lei" "$suite/sample.txt" --out "$work/driver.pdf" --suite "$suite" 2>/dev/null
check "print through the driver into a PDF file" 0 $?
pages() { grep -a -c '/Type /Page$' "$1" 2>/dev/null; }
check "the job's pages in one file: 2 + 3 + 1" 6 "$(pages "$work/driver.pdf")"
[[ -e $work/driver-2.pdf ]]; check "no file per record" 1 $?

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
