/*
 * Connects an object's value field to the memo that shows its data file. The name box text lives
 * in the memo. store_name copies it into the value, which choose_file always does and save does on
 * success when the dialog asks for it.
 */
#include "forms/data_file_field.h"

#include "files/file_names.h"
#include "text/text_util.h"

namespace lbl {

DataFileField::DataFileField(LabelObject& object, const std::filesystem::path& directory, std::string placeholder,
                             SaveStoresName save_stores_name)
    : object_(object),
      directory_(directory),
      memo_(directory, std::move(placeholder)),
      save_stores_name_(save_stores_name) {}

void DataFileField::open() { memo_.load(field_text(object_.value)); }

void DataFileField::set_name_text(std::string_view big5_name) {
  // Typed names are cut on a character boundary, while browsed names longer than the field are
  // refused.
  memo_.load(cut_to_bytes(big5_name, kDataFileNameBytes));
}

bool DataFileField::choose_file(std::string_view big5_name) {
  if (big5_name.size() > kDataFileNameBytes) return false;
  memo_.load(big5_name);
  store_name();
  return true;
}

Status DataFileField::save() {
  // With nothing changed, the save button neither writes nor stores the name.
  if (!memo_.modified()) return done();
  Status saved = memo_.save();
  // The name is stored only after a successful write, and only for dialogs that say so.
  if (saved && save_stores_name_ == SaveStoresName::kYes) store_name();
  return saved;
}

void DataFileField::store_name() { set_field(object_.value, memo_.name()); }

std::filesystem::path DataFileField::value_path() const {
  return data_file_path(directory_, field_text(object_.value));
}

}  // namespace lbl
