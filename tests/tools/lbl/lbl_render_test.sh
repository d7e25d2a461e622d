#!/usr/bin/env bash
# lbl render from the outside: the picture's size in dots, and labels made up
# here, with fresh values each run, whose barcodes must decode with zxing-cpp
# (ZXingReader) to the values and their check characters.
# Arguments: the lbl executable, the suite directory.
set -u
lbl=$1 suite=$2
failures=0 passes=0
check() {  # name, expected, actual
  if [[ "$2" == "$3" ]]; then passes=$((passes + 1)); else echo "FAIL: $1 (expected [$2], got [$3])"; failures=$((failures + 1)); fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

png_size() {  # width x height from the PNG header
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "${w}x${h}"
}
png_depth() { od -An -tu1 -j24 -N1 "$1" | tr -d ' '; }

"$lbl" render >/dev/null 2>&1; check "render without arguments is a usage error" 2 $?
"$lbl" render "$suite/sample.lei" >/dev/null 2>&1; check "render without --png is a usage error" 2 $?
"$lbl" render "$work/none.lei" --png "$work/x.png" --suite "$suite" >/dev/null 2>&1; check "a missing label exits 1" 1 $?

"$lbl" render "$suite/sample.lei" --png "$work/sample.png" --suite "$suite" 2>/dev/null
check "the sample renders" 0 $?
# 60 x 40 mm at 203 dpi: trunc(7.992126 x 60) = 479, trunc(7.992126 x 40) = 319.
check "the sample is the label's size in dots" "479x319" "$(png_size "$work/sample.png")"
check "the picture has one bit per dot" 1 "$(png_depth "$work/sample.png")"
"$lbl" render "$suite/sample.lei" "$suite/sample.txt" --record 2 --png "$work/rec.png" --suite "$suite" 2>/dev/null
check "a record of a record file renders" 0 $?
"$lbl" render "$suite/sample.lei" "$suite/sample.txt" --record 9 --png "$work/rec9.png" --suite "$suite" 2>/dev/null
check "a record beyond the file exits 1" 1 $?
"$lbl" render "$suite/sample.lei" --now 2024-13-99 --png "$work/now.png" --suite "$suite" 2>/dev/null
check "a malformed --now is a usage error" 2 $?

if ! command -v ZXingReader >/dev/null; then
  echo "SKIP: ZXingReader is not installed (Debian package zxing-cpp-tools); decoding checks not run"
  echo "$passes passed, $failures failed"
  [[ $failures -eq 0 ]] && exit 77 || exit 1
fi

# A suite of our own: the configuration of the build, and a PDF417 data file.
mkdir -p "$work/suite"
cp "$suite/vardel.doc" "$suite/BP-PRINT.LST" "$work/suite/"

digits() { local s=""; for ((i = 0; i < $1; i++)); do s+=$((RANDOM % 10)); done; echo "$s"; }
# Weights from the first digit: first, then alternating 3 and 1.
mod10() {
  local v=$1 w=$2 sum=0
  for ((i = 0; i < ${#v}; i++)); do sum=$((sum + ${v:i:1} * w)); w=$((4 - w)); done
  echo $(((10 - sum % 10) % 10))
}

ean=$(digits 12)
lot="LOT-$(digits 6)"
part="PART $((RANDOM % 9000 + 1000))"
itf=$(digits 7)
pdf="Batch $(digits 8); best before 20$(digits 2)-0$((RANDOM % 9 + 1))-1$((RANDOM % 9))"
printf '%s' "$pdf" > "$work/suite/pdfdata.txt"

object() {  # index kind font width height x y rotation gap narrow guard readable position
  printf ';%2d;99;%2d;%2d;%4d;%4d;%4d;%4d;   0;   0;%d;0;0;%3d; 0;%d;%d;%d;%d;0;0;  0;0;   0; 0; 0; 0; 0; 0; 0; 0; 0;0;0;\r\n' "$@"
}
{
  printf '\x03;100.0;80.0;TSC TTP-244 PRO;decode;0;2.0;0;4;0;0;0;0;1;0;1;0;0;\r\n'
  for ((i = 0; i < 30; i++)); do printf '0;'; done; printf '\r\n'
  object 0 3 6 2 70 40 20 0 0 2 10 1 1     # EAN-13
  object 1 3 19 2 60 40 150 0 0 2 0 1 1    # Code 128 with a subset plan
  object 2 3 15 5 60 40 260 0 0 2 0 1 0    # Code 39, narrow 2 wide 5
  object 3 3 22 6 60 420 20 1 0 2 0 1 2    # Interleaved 2 of 5 with check digit, turned
  object 4 1 3 2 6 40 400 0 5 2 0 0 0      # PDF417: module 2, rows 6, 5 columns, level 2
  object 5 2 0 0 36 40 360 0 0 0 0 0 0     # Windows font text
  printf ': 0;ean;;;;%s\r\n' "$ean"
  printf ': 1;lot;;;B4C6;%s\r\n' "$lot"
  printf ': 2;part;;;;%s\r\n' "$part"
  printf ': 3;itf;;;;%s\r\n' "$itf"
  printf ': 4;pdf;;;;pdfdata.txt\r\n'
  printf ': 5;text;Liberation Sans;;;Decoding test\r\n'
} > "$work/decode.lei"

"$lbl" render "$work/decode.lei" --png "$work/decode.png" --suite "$work/suite" 2>/dev/null
check "the made-up label renders" 0 $?
check "it is 100 x 80 mm at 203 dpi" "799x639" "$(png_size "$work/decode.png")"

decoded() {  # format: the text ZXingReader finds
  ZXingReader -format "$1" "$work/decode.png" 2>/dev/null | sed -n 's/^Text: *"\(.*\)"$/\1/p' | head -1
}
check "EAN-13 decodes with its check digit" "$ean$(mod10 "$ean" 1)" "$(decoded EAN-13)"
check "Code 128 with subset plan decodes" "$lot" "$(decoded Code128)"
check "Code 39 decodes" "$part" "$(decoded Code39)"
itf_check=$(mod10 "$itf" 3)
check "Interleaved 2 of 5 decodes with its check digit" "$itf$itf_check" "$(decoded ITF)"
check "PDF417 decodes to its data file" "$pdf" "$(decoded PDF417)"
check "the barcode of record 2 carries the record's value" "PER-004567" \
  "$(ZXingReader -format Code128 "$work/rec.png" 2>/dev/null | sed -n 's/^Text: *"\(.*\)"$/\1/p')"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
