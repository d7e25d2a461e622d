#pragma once
// The tools' pointer shapes, drawn here: a thin cross whose centre is the
// hot spot, with the tool's own small sign beside it (32 x 32 pixels).

#include <QCursor>

namespace lbl::design {

// Cursor numbers of the tools.
enum ToolCursor : int {
  kLineCursor = 300,
  kBoxCursor = 301,
  kBarcodeCursor = 302,
  kTextCursor = 303,
  kPictureCursor = 304,
  kPdf417Cursor = 309,
  kTextBlockCursor = 310,
};

// The image of a tool cursor (a transparent 32 x 32 image); a null image
// for any other number.
QImage tool_cursor_image(int number);
// The cursor; the arrow for any other number.
QCursor tool_cursor(int number);
// The cursor number of a tool command (121 to 125, 128, 129); 0 for any
// other command.
int cursor_of_command(int command);

}  // namespace lbl::design
