#!/usr/bin/env bash
# Sets up, builds, and runs the suite.
#   ./run.sh                  the sample job: the shipped sample label and records
#   ./run.sh PROGRAM ARGS...  any program of the suite, run from the suite directory, e.g.
#                             ./run.sh keyprint LABEL, ./run.sh batchprint LABEL RECORDS
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

cd build/suite
if [[ $# -gt 0 ]]; then
  program=$1
  shift
  exec "./$program" "$@"
fi

./lbl print sample.lei sample.txt --out sample.dat
./lbl render sample.lei sample.txt --record 1 --png sample.png 2>/dev/null
echo "The sample job (sample.lei with the records of sample.txt) was printed to build/suite/sample.dat;"
echo "the preview of its first label is build/suite/sample.png."
echo "The values of its labels, pass by pass (serial numbers as the program counts them):"
./lbl compose sample.lei sample.txt
