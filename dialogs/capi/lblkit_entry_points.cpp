/*
 * Exports the C functions through which another program opens this suite's dialogs. Most entry
 * points first make a CallApplication and give up with 0 (or with nothing) when it is not usable,
 * then convert the C strings with path_argument and text_argument, run one modal window and write
 * the results into the caller's memory. File names travel in caller buffers of LBLKIT_NAME_BYTES
 * through copy_name. Label records passed as untyped pointers are gathered by CallerLabel into one
 * lbl::Label before the window opens and written back by give_back after it closes. The fonts
 * pointer of run_menu and run_drive is not read.
 */
#include "dialogs/capi/lblkit.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <memory>

#include "dialogs/capi/call_application.h"
#include "dialogs/capi/entry_point_arguments.h"
#include "dialogs/common/about_box.h"
#include "dialogs/files/delete_files_dialog.h"
#include "dialogs/files/file_open_dialog.h"
#include "dialogs/files/save_as_dialog.h"
#include "dialogs/label/label_format_dialog.h"
#include "dialogs/label/model_picker_dialog.h"
#include "dialogs/print/print_settings_dialog.h"
#include "forms/print_settings_form.h"
#include "rasterlib/text/windows_font_table.h"
#include "text/big5.h"

namespace {

using lbl::CallApplication;
using lbl::path_argument;
using lbl::text_argument;

// Copies a name into a caller's buffer of LBLKIT_NAME_BYTES; false when it
// does not fit (the buffer is then left as it was).
bool copy_name(const QString& name, char* buffer) {
  // A null buffer fails before anything is encoded or written.
  if (!buffer) return false;
  // QFile::encodeName gives the bytes of the name in the local 8-bit file name encoding.
  const QByteArray bytes = QFile::encodeName(name);
  // The >= keeps one byte for the terminator: a name of LBLKIT_NAME_BYTES - 1 bytes fits, and one
  // byte more fails before anything is written.
  if (bytes.size() >= LBLKIT_NAME_BYTES) return false;
  std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  buffer[bytes.size()] = '\0';
  return true;
}

// The caller's records gathered into one label for the print windows; the
// results go back into the caller's memory afterwards.
struct CallerLabel {
  // The gathered label is owned here and lives as long as the CallerLabel.
  std::unique_ptr<lbl::Label> label = std::make_unique<lbl::Label>();
  // The caller's arrays, kept so that give_back can write into them.
  lbl::LabelObject* objects;
  lbl::LabelHeader* header;

  CallerLabel(void* objects_argument, int count, void* header_argument, void* layout_argument)
      : objects(static_cast<lbl::LabelObject*>(objects_argument)),
        header(static_cast<lbl::LabelHeader*>(header_argument)) {
    // A null objects pointer forces the count to 0, so the copy below reads nothing. Otherwise the
    // count is clamped: -3 becomes 0, and a count above kMaxObjects becomes kMaxObjects.
    label->count = objects ? std::clamp(count, 0, lbl::kMaxObjects) : 0;
    std::copy(objects, objects + label->count, label->objects);
    if (header) label->header = *header;
    // The layout is only read. give_back does not return it.
    if (layout_argument) label->layout = *static_cast<const lbl::SheetLayout*>(layout_argument);
  }
  // The header's print fields and the objects as the windows left them.
  void give_back() const {
    // Only these three print fields go back. The caller's other header fields keep the values they
    // had before the call.
    if (header) {
      header->port = label->header.port;
      header->delimiter = label->header.delimiter;
      header->blank_label = label->header.blank_label;
    }
    // Exactly label->count records are written back, so any caller records past kMaxObjects are
    // left untouched.
    std::copy(label->objects, label->objects + label->count, objects);
  }
};

}  // namespace

extern "C" {

unsigned char fileopen(const char* directory, char* name, int* picture_kind, const char* caption, const char* filter,
                       int language) {
  CallApplication application;
  if (!application.usable()) return 0;
  lbl::FileOpenDialog dialog(path_argument(directory), text_argument(caption), text_argument(filter), language);
  if (dialog.exec() != QDialog::Accepted) return 0;
  // A name that does not fit the caller's buffer is reported as 0, the same as a cancel, and
  // picture_kind is then not written.
  if (!copy_name(dialog.name(), name)) return 0;
  if (picture_kind) *picture_kind = dialog.picture_kind();
  return 1;
}

unsigned char savefileas(const char* directory, const char* caption, char* name, const char* filter, int language) {
  CallApplication application;
  if (!application.usable()) return 0;
  // The caller's buffer is both the initial name and the result. strnlen keeps the read within
  // LBLKIT_NAME_BYTES even when the buffer has no terminator.
  QString initial =
      name ? QFile::decodeName(QByteArray(name, static_cast<qsizetype>(strnlen(name, LBLKIT_NAME_BYTES)))) : QString();
  lbl::SaveAsDialog dialog(path_argument(directory), text_argument(caption), initial, text_argument(filter), language);
  if (dialog.exec() != QDialog::Accepted) return 0;
  return copy_name(dialog.name(), name) ? 1 : 0;
}

void filedelete(const char* directory, const char* caption, const char* filter, int language) {
  CallApplication application;
  if (!application.usable()) return;
  lbl::DeleteFilesDialog dialog(path_argument(directory), text_argument(caption), text_argument(filter), language);
  dialog.exec();
}

void sayright(int language, unsigned char show_message, unsigned char show_logo) {
  CallApplication application;
  if (!application.usable()) return;
  lbl::AboutBox box(language, show_message != 0, show_logo != 0);
  box.exec();
}

unsigned char setform(const char* directory, const char* caption, void* header, int language) {
  if (!header) return 0;
  CallApplication application;
  if (!application.usable()) return 0;
  lbl::LabelFormatDialog dialog(path_argument(directory), text_argument(caption),
                                *static_cast<lbl::LabelHeader*>(header), language);
  // The dialog's run() result is returned, narrowed to unsigned char.
  return static_cast<unsigned char>(dialog.run());
}

void setprinter(const char* directory, int language) {
  CallApplication application;
  if (!application.usable()) return;
  lbl::ModelPickerDialog dialog(path_argument(directory), language);
  dialog.exec();
}

void run_menu(const char* directory, const char* caption, void* objects, int count, void* header, void* layout,
              void* /*fonts*/, int language) {
  // Only the header is required; objects and layout may be null.
  if (!header) return;
  CallApplication application;
  if (!application.usable()) return;
  CallerLabel caller(objects, count, header, layout);
  {
    // The dialog lives in its own block, so it is destroyed before give_back copies the results to
    // the caller.
    lbl::PrintSettingsDialog dialog(path_argument(directory), text_argument(caption), *caller.label, language);
    dialog.exec();
  }
  caller.give_back();
}

void run_drive(const char* directory, const char* caption, void* objects, int count, void* header, void* layout,
               void* /*fonts*/, int language) {
  if (!header) return;
  CallApplication application;
  if (!application.usable()) return;
  CallerLabel caller(objects, count, header, layout);
  const std::filesystem::path program_directory = path_argument(directory);
  (void)caption;
  lbl::StringTable strings = lbl::StringTable::load("lblkit");
  strings.set_offset(language);
  lbl::show_record_grid(program_directory, *caller.label, language,
                        lbl::record_grid_caption(strings, caller.label->header));
  caller.give_back();
}

void GetFontInfo(const char* path) {
  if (!path || !*path) return;
  CallApplication application;
  // Unlike the other entry points, this one does not use usable(). It goes on only when the
  // running application is a QGuiApplication.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  lbl::raster::write_font_list(std::filesystem::path(path));
}

}  // extern "C"
