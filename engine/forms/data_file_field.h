#pragma once
// The rules that the PDF417 and text block dialogs share for the object's
// data file: the name box, the memo showing the file, browsing, the save
// button and the question on OK.
//
// The object's value holds the file name. The name box starts with it;
// typing in the name box only shows another file in the memo. Browsing puts
// the chosen name into the name box and the value. Whether the save button
// also stores the name box in the value, and whether closing stores it, is
// the dialog's own rule (PDF417: the save button does; text block: every
// close does).

#include <filesystem>
#include <string>
#include <string_view>

#include "forms/data_file_memo.h"
#include "model/label_model.h"

namespace lbl {

// The name box holds what the value field holds: 120 bytes.
inline constexpr std::size_t kDataFileNameBytes = sizeof(LabelObject::value) - 1;

class DataFileField {
 public:
  enum class SaveStoresName { kNo, kYes };

  // directory: the program directory, in which relative names are taken.
  DataFileField(LabelObject& object, const std::filesystem::path& directory, std::string placeholder,
                SaveStoresName save_stores_name);

  // The name box and the memo from the object's value.
  void open();

  const std::string& name_text() const { return memo_.name(); }
  // A typed name (cut to 120 bytes on a character boundary): the memo shows
  // that file; the value stays.
  void set_name_text(std::string_view big5_name);

  // A file chosen by browsing: into the name box and the value. A name longer
  // than the value field is refused (false) and nothing changes.
  bool choose_file(std::string_view big5_name);

  // The save button: when the memo was changed, it is written to the file in
  // the name box (and, where the dialog says so, that name becomes the
  // value). Nothing to save is no failure.
  Status save();

  // OK: the question "the text was changed, save it?" is asked only when
  // the memo was changed; answered with OK, the memo is written to the file
  // in the name box.
  bool close_asks_to_save() const { return memo_.modified(); }
  Status save_on_close() { return memo_.save(); }

  // The name box into the value.
  void store_name();

  DataFileMemo& memo() { return memo_; }
  const DataFileMemo& memo() const { return memo_; }
  // The file the object's value names, as the renderer reads it.
  std::filesystem::path value_path() const;

 private:
  LabelObject& object_;
  std::filesystem::path directory_;
  DataFileMemo memo_;
  SaveStoresName save_stores_name_;
};

}  // namespace lbl
