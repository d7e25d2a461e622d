#include "dialogs/capi/lblkit.h"

#include <QApplication>
#include <QFile>
#include <cstring>

#include "dialogs/common/about_box.h"
#include "dialogs/files/delete_files_dialog.h"
#include "dialogs/files/file_open_dialog.h"
#include "dialogs/files/save_as_dialog.h"
#include "text/big5.h"

namespace {

QString text_argument(const char* text) { return text ? lbl::big5_to_qstring(text) : QString(); }

std::filesystem::path path_argument(const char* path) {
  return path && *path ? std::filesystem::path(path) : std::filesystem::path(".");
}

// Copies a name into a caller's buffer of LBLKIT_NAME_BYTES; false when it
// does not fit (the buffer is then left as it was).
bool copy_name(const QString& name, char* buffer) {
  if (!buffer) return false;
  const QByteArray bytes = QFile::encodeName(name);
  if (bytes.size() >= LBLKIT_NAME_BYTES) return false;
  std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  buffer[bytes.size()] = '\0';
  return true;
}

bool has_application() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

extern "C" {

unsigned char fileopen(const char* directory, char* name, int* picture_kind, const char* caption, const char* filter,
                       int language) {
  if (!has_application()) return 0;
  lbl::FileOpenDialog dialog(path_argument(directory), text_argument(caption), text_argument(filter), language);
  if (dialog.exec() != QDialog::Accepted) return 0;
  if (!copy_name(dialog.name(), name)) return 0;
  if (picture_kind) *picture_kind = dialog.picture_kind();
  return 1;
}

unsigned char savefileas(const char* directory, const char* caption, char* name, const char* filter, int language) {
  if (!has_application()) return 0;
  QString initial =
      name ? QFile::decodeName(QByteArray(name, static_cast<qsizetype>(strnlen(name, LBLKIT_NAME_BYTES)))) : QString();
  lbl::SaveAsDialog dialog(path_argument(directory), text_argument(caption), initial, text_argument(filter), language);
  if (dialog.exec() != QDialog::Accepted) return 0;
  return copy_name(dialog.name(), name) ? 1 : 0;
}

void filedelete(const char* directory, const char* caption, const char* filter, int language) {
  if (!has_application()) return;
  lbl::DeleteFilesDialog dialog(path_argument(directory), text_argument(caption), text_argument(filter), language);
  dialog.exec();
}

void sayright(int language, unsigned char show_message, unsigned char show_logo) {
  if (!has_application()) return;
  lbl::AboutBox box(language, show_message != 0, show_logo != 0);
  box.exec();
}

}  // extern "C"
