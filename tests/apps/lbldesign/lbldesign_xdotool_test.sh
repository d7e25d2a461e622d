#!/usr/bin/env bash
# lbldesign under a real X server, driven from outside with xdotool, in the
# three languages: the title line names the label, a header change through
# the menu's keys shows in the title, F2 writes the label file, Alt+X asks
# the save question (Escape keeps the program, Enter saves and exits).
#   lbldesign_xdotool_test.sh LBLDESIGN LBL CONFIG_SOURCE_DIR SUITE_DIR
# LBLDESIGN_SHOTS=DIR keeps screenshots of each language there.
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u
lbldesign=$(realpath "$1") lbl=$(realpath "$2") config_source=$(realpath "$3") suite=$(realpath "$4")
shots=${LBLDESIGN_SHOTS:-}

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid="" designer_pid=""
cleanup() {
  [[ -n "$designer_pid" ]] && kill "$designer_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL (language $language): $*"
  [[ -n "$shots" ]] && command -v import >/dev/null && import -window root "$shots/lbldesign-x-$language-failure.png"
  exit 1
}

# A private X server on a free display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Waits until the command succeeds (10 s at most).
wait_for() {
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
window_named() {
  local found
  found=$(xdotool search --name "$1" 2>/dev/null | head -n1)
  [[ -n "$found" ]] && echo "$found"
}
# Keys to the window whose title matches $1 (the X server has no window
# manager: the focus is given explicitly).
keys_to() {
  local name=$1 window
  shift
  window=$(window_named "$name")
  [[ -n "$window" ]] || fail "no window named $name"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$@"
}
visible_windows() { xdotool search --onlyvisible --pid "$designer_pid" 2>/dev/null; }
about_box_shown() { [[ $(visible_windows | wc -l) -ge 2 ]]; }
shot() { [[ -n "$shots" ]] && command -v import >/dev/null && import -window root "$shots/lbldesign-x-$language-$1.png"; }

# Through the menu's keys: the label format dialog, with the width typed.
change_width() {
  keys_to "sample.lei" alt+f
  sleep 0.3
  shot file-menu
  xdotool key "$format_key"
  wait_for window_named "$header_dialog" || fail "the label format dialog did not open"
  keys_to "$header_dialog" alt+w ctrl+a
  xdotool type "$1"
  xdotool key Return
  wait_for window_named "$1.0mm X 40.0mm" || fail "the title line does not show the width $1"
}

# language: WORDS, the File menu's key of the label format, the format
# dialog's caption (its part that Big5, in which captions reach the dialog
# library, can carry), the save question's caption.
while read -r language format_key header_dialog question; do
  run="$work/run-$language"
  mkdir -p "$run"
  cp -r "$config_source" "$work/config-$language"
  sed -i "/^\[WORDS\]/{n;s/.*/$language/}" "$work/config-$language/global.cfg"
  "$lbl" config build "$work/config-$language" "$run/vardel.doc" >/dev/null || fail "cannot build vardel.doc"
  cp "$suite/BP-PRINT.LST" "$suite/sample.lei" "$run/"

  (cd "$run" && exec "$lbldesign" sample.lei >"$work/designer-$language.log" 2>&1) &
  designer_pid=$!
  wait_for window_named "sample.lei" || fail "no window with the label in its title line"
  title=$(xdotool getwindowname "$(window_named "sample.lei")")
  [[ "$title" == *"[$run/sample.lei] [60.0mm X 40.0mm] [For "* ]] || fail "title line: $title"
  # The about box of the start-up closes with a click.
  wait_for about_box_shown || fail "no about box at start"
  about=$(visible_windows | grep -vx "$(window_named "sample.lei")" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$about")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  wait_for bash -c "! xdotool getwindowname $about >/dev/null 2>&1 || [[ \$(xdotool search --onlyvisible --pid $designer_pid | wc -l) -le 1 ]]" ||
    fail "the about box did not close"
  shot start

  change_width 70
  rm -f "$run/sample.lei" "$run/sample.umx"
  keys_to "sample.lei" F2
  wait_for test -s "$run/sample.umx" || fail "F2 did not write the label"
  head -n1 "$run/sample.lei" | grep -q '^.;70\.0;40\.0;' || fail "the saved label lacks the new width"

  change_width 80
  keys_to "sample.lei" alt+x
  wait_for window_named "$question" || fail "Alt+X on a changed label asked nothing"
  shot question
  keys_to "$question" Escape
  sleep 0.5
  kill -0 "$designer_pid" 2>/dev/null || fail "Cancel in the save question ended the program"
  head -n1 "$run/sample.lei" | grep -q '^.;70\.0;' || fail "Cancel wrote the label"
  keys_to "sample.lei" alt+x
  wait_for window_named "$question" || fail "the second Alt+X asked nothing"
  keys_to "$question" Return
  wait_for bash -c "! kill -0 $designer_pid" || fail "Yes in the save question did not end the program"
  wait "$designer_pid"
  designer_pid=""
  head -n1 "$run/sample.lei" | grep -q '^.;80\.0;40\.0;' || fail "Yes did not save the label"
  echo "language $language: title line, F2, Alt+X with the save question"
done <<'LANGUAGES'
0 t 修改格式檔資料 資料已異動
1 f Change.the.label.file The.label.has.changed
2 t 修改格式文件 数据已变动
LANGUAGES
echo "3 passed, 0 failed"
