#pragma once
// The picture beside the entry form: a chosen value that names a picture
// file shows it; BMP as it is, PCX and ETO drawn by the rendering library
// into the preview bitmap of the program directory first.

#include <QLabel>
#include <filesystem>

#include "apps/gridentry/entry_environment.h"

namespace lbl::entry {

class PictureArea : public QLabel {
  Q_OBJECT
 public:
  PictureArea(const EntryEnvironment& environment, QWidget* parent = nullptr);

  // Shows the picture file (relative names in the program directory). A
  // name that names no file clears the area; a file that cannot be shown
  // is warned about (string 229). Returns whether a picture is shown.
  bool show_picture(const QString& name);
  const QString& shown_file() const { return shown_; }

 private:
  const EntryEnvironment& environment_;
  QString shown_;
};

}  // namespace lbl::entry
