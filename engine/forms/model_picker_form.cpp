/*
 * Parses the catalogue into models tagged with their maker, lists the makers in first-seen order,
 * and keeps the user's chosen names sorted with ASCII case ignored. The constructor keeps only
 * model-list names the catalogue holds, once each, and add inserts at the sorted position, so the
 * order holds without resorting. The chosen list stores names only; entries looks each up in the
 * catalogue again to write its type in model-list form.
 */
#include "forms/model_picker_form.h"

#include <algorithm>

#include "forms/label_format_form.h"
#include "text/text_util.h"

namespace lbl {

namespace {

// Byte order with ASCII letters compared without case; Big5 bytes as they are.
bool less_ignoring_case(const std::string& a, const std::string& b) {
  // Only A to Z are folded, by adding 32; bytes of 0x80 and above, such as Big5 lead bytes,
  // compare as unsigned values and so sort after all ASCII.
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
    return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::vector<AvailableModel> parse_model_catalogue(std::string_view catalogue) {
  std::vector<AvailableModel> models;
  std::string maker;
  std::size_t pos = 0;
  while (pos < catalogue.size()) {
    // The last entry has no "#" after it, so it runs to the end of the text; pos then passes the
    // size and ends the loop.
    std::size_t end = catalogue.find('#', pos);
    if (end == std::string_view::npos) end = catalogue.size();
    std::string_view entry = catalogue.substr(pos, end - pos);
    pos = end + 1;
    if (trim_right(entry).empty()) continue;
    // The entry holds a non-blank byte here, so front() is valid; the maker name applies to each
    // following entry until the next "&" entry, and entries before any "&" get an empty maker.
    if (entry.front() == '&') {
      maker = trim_right(entry.substr(1));
      continue;
    }
    const std::size_t semicolon = entry.find(';');
    AvailableModel model;
    // Without a ";" the whole entry is the name and the type stays empty, so the entry is dropped
    // below.
    model.name = trim_right(entry.substr(0, semicolon));
    if (semicolon != std::string_view::npos) model.type = trim_right(entry.substr(semicolon + 1));
    model.maker = maker;
    // An entry without a name or type cannot be written to a model list.
    if (model.name.empty() || model_list_type(model.type).empty()) continue;
    models.push_back(std::move(model));
  }
  return models;
}

std::string model_list_type(std::string_view catalogue_type) {
  return trim_right(catalogue_type.substr(0, catalogue_type.find(',')));
}

ModelPickerForm::ModelPickerForm(std::optional<std::string> catalogue, std::optional<std::string> model_list) {
  if (catalogue) available_ = parse_model_catalogue(*catalogue);
  for (const AvailableModel& model : available_)
    if (std::find(makers_.begin(), makers_.end(), model.maker) == makers_.end()) makers_.push_back(model.maker);
  if (!makers_.empty()) maker_ = 0;
  if (model_list) {
    for (const ModelEntry& entry : split_model_list(*model_list)) {
      const std::string name = trim_right(entry.model);
      // A model listed twice is kept once, and a name the catalogue lacks is dropped.
      if (find_available(name) && std::find(chosen_.begin(), chosen_.end(), name) == chosen_.end())
        chosen_.push_back(name);
    }
    // A stable sort keeps names that differ only in case in their file order.
    std::stable_sort(chosen_.begin(), chosen_.end(), less_ignoring_case);
  }
}

void ModelPickerForm::choose_maker(int index) {
  if (index >= 0 && index < static_cast<int>(makers_.size())) maker_ = index;
}

std::vector<const AvailableModel*> ModelPickerForm::models_of_maker() const {
  std::vector<const AvailableModel*> models;
  // maker_ stays -1 only when the catalogue gave no makers, so makers_ is never indexed then.
  if (maker_ < 0) return models;
  for (const AvailableModel& model : available_)
    if (model.maker == makers_[static_cast<std::size_t>(maker_)]) models.push_back(&model);
  return models;
}

std::vector<std::string> ModelPickerForm::maker_models() const {
  std::vector<std::string> names;
  for (const AvailableModel* model : models_of_maker()) names.push_back(model->name);
  return names;
}

bool ModelPickerForm::can_add(int maker_model) const {
  const auto models = models_of_maker();
  if (maker_model < 0 || maker_model >= static_cast<int>(models.size())) return false;
  return std::find(chosen_.begin(), chosen_.end(), models[static_cast<std::size_t>(maker_model)]->name) ==
         chosen_.end();
}

int ModelPickerForm::add(int maker_model) {
  const auto models = models_of_maker();
  if (maker_model < 0 || maker_model >= static_cast<int>(models.size())) return -1;
  const std::string& name = models[static_cast<std::size_t>(maker_model)]->name;
  auto found = std::find(chosen_.begin(), chosen_.end(), name);
  if (found == chosen_.end()) {
    // upper_bound places a new name after any names equal to it with case ignored, keeping chosen_
    // sorted; the returned index lets the caller select it.
    found = chosen_.insert(std::upper_bound(chosen_.begin(), chosen_.end(), name, less_ignoring_case), name);
  }
  return static_cast<int>(found - chosen_.begin());
}

void ModelPickerForm::remove(int chosen) {
  if (can_remove(chosen)) chosen_.erase(chosen_.begin() + chosen);
}

const AvailableModel* ModelPickerForm::find_available(std::string_view name) const {
  for (const AvailableModel& model : available_)
    if (model.name == name) return &model;
  return nullptr;
}

std::vector<ModelEntry> ModelPickerForm::entries() const {
  std::vector<ModelEntry> entries;
  for (const std::string& name : chosen_)
    if (const AvailableModel* model = find_available(name)) entries.push_back({name, model_list_type(model->type)});
  return entries;
}

}  // namespace lbl
