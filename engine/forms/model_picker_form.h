#pragma once
// The rules of the printer model picker (TForm19): the models of the
// catalogue in "vardel.doc", grouped by maker, and the user's own list that
// is written to "BP-PRINT.LST". Texts are Big5 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"

namespace lbl {

// One model of the catalogue.
struct AvailableModel {
  std::string name;
  std::string type;  // as the catalogue has it, possibly with more after a comma
  std::string maker;
  // Name, type and maker joined with ";".
  std::string joined() const { return name + ";" + type + ";" + maker; }
};

// The catalogue's entries split at "#": an "&" entry opens a maker's group,
// every other entry is "name;type" of the current maker.
std::vector<AvailableModel> parse_model_catalogue(std::string_view catalogue);

// A model's type as the model list stores it: cut at the first "," and
// without trailing blanks.
std::string model_list_type(std::string_view catalogue_type);

class ModelPickerForm {
 public:
  // catalogue: the catalogue text (none: no vardel.doc); model_list: the
  // text of BP-PRINT.LST (none: the file is missing).
  ModelPickerForm(std::optional<std::string> catalogue, std::optional<std::string> model_list);

  // Makers with at least one model, in catalogue order.
  const std::vector<std::string>& makers() const { return makers_; }
  int maker() const { return maker_; }
  void choose_maker(int index);
  // The models of the chosen maker, by name.
  std::vector<std::string> maker_models() const;

  // The user's models, sorted (case ignored).
  const std::vector<std::string>& chosen() const { return chosen_; }
  // A model of the chosen maker can be added when the list does not hold it.
  bool can_add(int maker_model) const;
  bool can_remove(int chosen) const { return chosen >= 0 && chosen < static_cast<int>(chosen_.size()); }
  // Adds the maker's model (or finds it when it is there); its index in the
  // chosen list, -1 for an index outside the maker's models.
  int add(int maker_model);
  void remove(int chosen);

  // The entries for BP-PRINT.LST in list order; empty when nothing is chosen
  // (nothing is written then).
  std::vector<ModelEntry> entries() const;

  const std::vector<AvailableModel>& available() const { return available_; }

 private:
  const AvailableModel* find_available(std::string_view name) const;
  std::vector<const AvailableModel*> models_of_maker() const;

  std::vector<AvailableModel> available_;
  std::vector<std::string> makers_;
  int maker_ = -1;
  std::vector<std::string> chosen_;
};

}  // namespace lbl
