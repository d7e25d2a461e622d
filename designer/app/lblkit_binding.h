#pragma once
// The dialog library as the designer uses it: liblblkit.so loaded by name
// from the program directory and its entry points bound by name. A library
// that cannot be loaded, or lacks one of the entry points, is released and
// the designer does not start.

#include <QLibrary>
#include <QString>

#include "dialogs/capi/lblkit.h"

namespace lbl::design {

struct LblkitEntryPoints {
  decltype(&::fileopen) fileopen = nullptr;
  decltype(&::savefileas) savefileas = nullptr;
  decltype(&::filedelete) filedelete = nullptr;
  decltype(&::sayright) sayright = nullptr;
  decltype(&::setform) setform = nullptr;
  decltype(&::setprinter) setprinter = nullptr;
  decltype(&::run_menu) run_menu = nullptr;
  decltype(&::run_drive) run_drive = nullptr;
  decltype(&::setedit) setedit = nullptr;
  decltype(&::setlabel) setlabel = nullptr;
  decltype(&::arrange) arrange = nullptr;
  decltype(&::lineuse) lineuse = nullptr;
  decltype(&::setfont) setfont = nullptr;
  decltype(&::setbarcode) setbarcode = nullptr;
  decltype(&::set2Dbarcode) set2Dbarcode = nullptr;
  decltype(&::settextfont) settextfont = nullptr;
  decltype(&::GetFontInfo) GetFontInfo = nullptr;
};

class LblkitLibrary {
 public:
  // Loads "lblkit" from directory and binds every entry point. False, with
  // the library released, when it cannot be loaded or an entry point is
  // missing; problem then names what failed.
  bool load(const QString& directory, QString* problem = nullptr);
  const LblkitEntryPoints& entry_points() const { return entry_points_; }
  bool loaded() const { return library_.isLoaded(); }

 private:
  QLibrary library_;
  LblkitEntryPoints entry_points_;
};

}  // namespace lbl::design
