/*
 * Shows a named picture file in a label: the name is resolved against the program directory, the
 * way to load it is chosen from its preview source, and the result is scaled down to fit. shown_
 * records the name only when a picture actually appears.
 */
#include "apps/gridentry/picture_area.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include "dialogs/files/picture_rendering.h"
#include "entry/entry_string_ids.h"
#include "files/picture_preview.h"

namespace lbl::entry {

PictureArea::PictureArea(const EntryEnvironment& environment, QWidget* parent)
    : QLabel(parent), environment_(environment) {
  setObjectName("Image1");
  setAlignment(Qt::AlignCenter);
  setMinimumSize(240, 200);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

bool PictureArea::show_picture(const QString& name) {
  // Clearing comes first, so every failing path below leaves both the area and shown_file empty.
  clear();
  shown_.clear();
  if (name.isEmpty()) return false;
  // Relative names are found in the program directory.
  const QString file = QDir(QFile::decodeName(environment_.program_directory.c_str())).filePath(name);
  // A name that is not an existing file fails silently, with no warning.
  if (!QFileInfo(file).isFile()) return false;
  const QByteArray bytes = QFile::encodeName(file);
  const PreviewSource source =
      preview_source(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  QString bitmap = file;
  // PCX and ETO are first drawn into the program directory's preview bitmap; any result other than
  // 1 empties bitmap, which leads to the warning below.
  if (source == PreviewSource::kPcx || source == PreviewSource::kEto) {
    bitmap = draw_picture_preview(source, environment_.program_directory, file) == 1
                 ? preview_bitmap_path(environment_.program_directory)
                 : QString();
  }
  QImage image;
  // Files of no known source, and label bitmaps, are refused with the same warning as a file that
  // fails to load.
  if (source == PreviewSource::kNone || source == PreviewSource::kLabelBitmap || bitmap.isEmpty() ||
      !image.load(bitmap)) {
    environment_.warning(this, kMsgPictureCannotOpen, name);
    return false;
  }
  QPixmap picture = QPixmap::fromImage(image);
  if (picture.width() > width() || picture.height() > height())
    picture = picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  setPixmap(picture);
  shown_ = name;
  return true;
}

}  // namespace lbl::entry
