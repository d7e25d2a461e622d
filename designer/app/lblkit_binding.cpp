/*
 * Loads the dialog library from the given directory and fills a table of function pointers,
 * resolving each entry point by its exported name. The table is copied into the object only after
 * every name has resolved, so entry_points() keeps its null pointers after any failure.
 */
#include "app/lblkit_binding.h"

#include <QDir>
#include <type_traits>

namespace lbl::design {

bool LblkitLibrary::load(const QString& directory, QString* problem) {
  library_.setFileName(QDir(directory).filePath(QStringLiteral("lblkit")));
  if (!library_.load()) {
    if (problem) *problem = library_.errorString();
    return false;
  }
  LblkitEntryPoints e;
  QString missing;
  // Each resolved address is cast to its slot's own pointer type. Only the first name that fails
  // to resolve is kept, so the problem text names a single missing entry point.
  auto bind = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library_.resolve(name));
    if (!slot && missing.isEmpty()) missing = QString::fromLatin1(name);
  };
  bind(e.fileopen, "fileopen");
  bind(e.savefileas, "savefileas");
  bind(e.filedelete, "filedelete");
  bind(e.sayright, "sayright");
  bind(e.setform, "setform");
  bind(e.setprinter, "setprinter");
  bind(e.run_menu, "run_menu");
  bind(e.run_drive, "run_drive");
  bind(e.setedit, "setedit");
  bind(e.setlabel, "setlabel");
  bind(e.arrange, "arrange");
  bind(e.lineuse, "lineuse");
  bind(e.setfont, "setfont");
  bind(e.setbarcode, "setbarcode");
  bind(e.set2Dbarcode, "set2Dbarcode");
  bind(e.settextfont, "settextfont");
  bind(e.GetFontInfo, "GetFontInfo");
  if (!missing.isEmpty()) {
    if (problem) *problem = library_.fileName() + QStringLiteral(": ") + missing;
    library_.unload();
    return false;
  }
  entry_points_ = e;
  return true;
}

}  // namespace lbl::design
