/*
 * Runs the label format dialog over a header that it edits in place. Type names come from the
 * configuration's "MACH" items, and models come from a '#'-separated list. open() matches the
 * header's model; only when it is found does it choose that model and load the name, width,
 * height, direction and reverse flag. Choosing a model sets the header's printer type and model,
 * and fills the settings grid from the type's "COMD" items. Grid edits go straight into
 * header_.settings, while name, width, height and gap stay text until write_back stores each valid
 * one.
 */
#include "forms/label_format_form.h"

#include <algorithm>
#include <limits>

#include "forms/config_lists.h"
#include "text/text_util.h"

namespace lbl {

// "A;X;y#  #B" gives {A, X} and {B, ""}: blank entries are skipped, text after a second ';' is
// dropped, and a model's trailing blanks are kept.
std::vector<ModelEntry> split_model_list(std::string_view text) {
  std::vector<ModelEntry> entries;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('#', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view entry = text.substr(pos, end - pos);
    pos = end + 1;
    if (trim_right(entry).empty()) continue;
    const std::size_t semicolon = entry.find(';');
    ModelEntry model;
    model.model = std::string(entry.substr(0, semicolon));
    if (semicolon != std::string_view::npos) {
      std::string_view type = entry.substr(semicolon + 1);
      model.type = std::string(type.substr(0, type.find(';')));
    }
    entries.push_back(std::move(model));
  }
  return entries;
}

// This is a prefix match, so "AB" selects the first name that begins with it, such as "ABC". An
// empty type gives -1.
int type_number_of(const std::vector<std::string>& type_names, std::string_view type) {
  if (type.empty()) return -1;
  for (std::size_t i = 0; i < type_names.size(); ++i)
    if (std::string_view(type_names[i]).starts_with(type)) return static_cast<int>(i);
  return -1;
}

namespace {
bool in_range(long long value, const SettingRow& row) { return value >= row.minimum && value <= row.maximum; }
// With minimum 2 and factor 3, the replacement is 6 when the maximum is 10, and 2 when the maximum
// is 5. The product is taken in long long.
int replacement(const SettingRow& row) {
  const long long product = static_cast<long long>(row.minimum) * row.factor;
  return in_range(product, row) ? static_cast<int>(product) : row.minimum;
}
}  // namespace

// Only the first min(rows, kSettingCount) settings are checked; any value outside its row's range
// is replaced.
void bring_settings_into_range(const std::vector<SettingRow>& rows, std::int32_t (&settings)[kSettingCount]) {
  for (std::size_t i = 0; i < rows.size() && i < kSettingCount; ++i)
    if (!in_range(settings[i], rows[i])) settings[i] = replacement(rows[i]);
}

LabelFormatForm::LabelFormatForm(const KeyedRecordFile& config, std::optional<std::string> model_list_text,
                                 LabelHeader& header)
    : config_(config), header_(header) {
  type_names_ = config_list(config, kGlobalFirst, kGlobalLast, "MACH");
  // Without a model list there are no models, and open() reports kNoModels.
  if (model_list_text) models_ = split_model_list(*model_list_text);
  for (const ModelEntry& entry : models_) model_names_.push_back(entry.model);
}

LabelFormatForm::Opening LabelFormatForm::open() {
  if (model_names_.empty()) return Opening::kNoModels;
  const std::string current(field_text(header_.model));
  int index = 0;
  // An empty model name in the header selects the first model.
  if (!current.empty()) {
    auto found = std::find(model_names_.begin(), model_names_.end(), current);
    if (found == model_names_.end()) {
      // A name kept with trailing blanks in an older list still matches.
      found = std::find_if(model_names_.begin(), model_names_.end(),
                           [&](const std::string& name) { return trim_right(name) == current; });
    }
    if (found == model_names_.end()) return Opening::kModelNotListed;
    index = static_cast<int>(found - model_names_.begin());
  }
  // choose_model writes into the header (printer type, model name, settings brought into range)
  // before the text fields are read. When the type has a gap, it also sets the gap text.
  choose_model(index);
  set_name_text(field_text(header_.name));
  width_ = format_fixed(header_.width, 1);
  height_ = format_fixed(header_.height, 1);
  set_direction(header_.direction);
  reverse_ = header_.reverse_page != 0;
  return Opening::kReady;
}

void LabelFormatForm::choose_model(int index) {
  if (index < 0 || index >= static_cast<int>(models_.size())) return;
  model_index_ = index;
  const ModelEntry& entry = models_[static_cast<std::size_t>(index)];
  // The type is -1 when the entry's type names no known type; load_grid then hides the grid.
  header_.printer_type = type_number_of(type_names_, entry.type);
  load_grid();
  set_field(header_.model, trim_right(entry.model));
  // The gap box is shown only when the type's GAP item parses to a nonzero number.
  gap_shown_ = parse_int(global_item(config_, "GAP", header_.printer_type)) != 0;
  if (gap_shown_) set_gap_text(format_fixed(header_.gap, 1));
  ports_enabled_ = !type_prints_through_driver(config_, header_.printer_type);
  // The header's port is kept only when ports are enabled and it lies in Com1..LocalLan; otherwise
  // the port is -1.
  port_ = ports_enabled_ && header_.port >= kPortCom1 && header_.port <= kPortLocalLan ? header_.port : -1;
}

void LabelFormatForm::load_grid() {
  rows_.clear();
  const int type = header_.printer_type;
  // The grid is shown only for a known type that has a "COMD" item in its sections.
  grid_shown_ = type >= 0 && config_.lookup(type_section_first(type), type_section_last(type), "COMD").found();
  if (!grid_shown_) return;
  const int first = type_section_first(type), last = type_section_last(type);
  for (const std::string& value : config_list(config_, first, last, "COMD")) {
    // At most kSettingCount rows are read, one for each slot of header_.settings.
    if (rows_.size() >= kSettingCount) break;
    SettingsGridRow row;
    row.setting = parse_setting_row(value);
    // list_key names another item of the same sections, and its values are the texts of the row's
    // choices.
    if (!row.setting.list_key.empty()) row.choices = config_list(config_, first, last, row.setting.list_key);
    rows_.push_back(std::move(row));
  }
  std::vector<SettingRow> settings;
  for (const SettingsGridRow& row : rows_) settings.push_back(row.setting);
  // Settings outside their ranges are replaced in the header as soon as the grid loads.
  bring_settings_into_range(settings, header_.settings);
}

int LabelFormatForm::value(int row) const { return row >= 0 && row < row_count() ? header_.settings[row] : 0; }

std::string LabelFormatForm::value_text(int row) const {
  if (row < 0 || row >= row_count()) return {};
  const SettingsGridRow& r = rows_[static_cast<std::size_t>(row)];
  const int v = header_.settings[row];
  // A kind-2 row shows the text of its stored index, or empty when the index is outside the
  // choices.
  if (r.setting.kind == 2) return v >= 0 && v < static_cast<int>(r.choices.size()) ? r.choices[std::size_t(v)] : "";
  return std::to_string(v);
}

int LabelFormatForm::editor_kind(int row) const {
  if (row < 0 || row >= row_count()) return -1;
  const int kind = rows_[static_cast<std::size_t>(row)].setting.kind;
  // Kinds outside 0..3 get the kind-0 editor; a row outside the grid gives -1.
  return kind >= 0 && kind <= 3 ? kind : 0;
}

int LabelFormatForm::editor_start_value(int row) {
  if (row < 0 || row >= row_count()) return 0;
  const SettingRow& s = rows_[static_cast<std::size_t>(row)].setting;
  // The stored value is brought into range before the editor starts with it.
  if (!in_range(header_.settings[row], s)) header_.settings[row] = replacement(s);
  return header_.settings[row];
}

int LabelFormatForm::editor_max_length(int row) const {
  // Kind 1 uses kBoundedEditBytes; for other rows the factor serves as the maximum length when it
  // is 1..11.
  if (editor_kind(row) == 1) return kBoundedEditBytes;
  const int factor = row >= 0 && row < row_count() ? rows_[static_cast<std::size_t>(row)].setting.factor : 0;
  // A row without a usable length still takes any 32-bit number.
  return factor > 0 && factor <= 11 ? factor : 11;
}

LabelFormatForm::EditResult LabelFormatForm::set_value_text(int row, std::string_view text) {
  // A row outside the grid is reported as kNotANumber and nothing is stored.
  if (row < 0 || row >= row_count()) return EditResult::kNotANumber;
  const SettingRow& s = rows_[static_cast<std::size_t>(row)].setting;
  const NumberCheck check = check_integer(text, s.minimum, s.maximum);
  if (check.problem == NumberProblem::kNotANumber) return EditResult::kNotANumber;
  if (check.problem == NumberProblem::kOutOfRange) return EditResult::kOutOfRange;
  header_.settings[row] = static_cast<std::int32_t>(check.value);
  return EditResult::kStored;
}

bool LabelFormatForm::set_choice(int row, int index) {
  if (row < 0 || row >= row_count()) return false;
  const SettingsGridRow& r = rows_[static_cast<std::size_t>(row)];
  // A choice must be a listed index and also lie within the row's minimum and maximum.
  if (index < 0 || index >= static_cast<int>(r.choices.size()) || !in_range(index, r.setting)) return false;
  header_.settings[row] = index;
  return true;
}

void LabelFormatForm::set_port(int port) {
  if (!ports_enabled_) return;
  // A port outside Com1..LocalLan is ignored, and the previous port is kept.
  if (port >= kPortCom1 && port <= kPortLocalLan) port_ = port;
}

// Directions outside 0..3 become 0.
void LabelFormatForm::set_direction(int direction) { direction_ = direction >= 0 && direction <= 3 ? direction : 0; }

void LabelFormatForm::set_name_text(std::string_view text) {
  name_ = std::string(cut_to_bytes(text, kLabelNameEditBytes));
}
void LabelFormatForm::set_width_text(std::string_view text) {
  width_ = std::string(cut_to_bytes(text, kPaperSizeEditBytes));
}
void LabelFormatForm::set_height_text(std::string_view text) {
  height_ = std::string(cut_to_bytes(text, kPaperSizeEditBytes));
}
void LabelFormatForm::set_gap_text(std::string_view text) { gap_ = std::string(cut_to_bytes(text, kGapEditBytes)); }

std::optional<LabelFormatForm::FieldProblem> LabelFormatForm::check_field(PaperField field,
                                                                          const std::string& text) const {
  const bool gap = field == PaperField::kGap;
  // Width and height share the paper limits, and the gap has its own limits. A problem carries the
  // text and the bounds it failed.
  const double minimum = gap ? kGapMinimum : kPaperSizeMinimum;
  const double maximum = gap ? kGapMaximum : kPaperSizeMaximum;
  const NumberCheck check = check_decimal(text, minimum, maximum);
  if (check.ok()) return std::nullopt;
  return FieldProblem{field, check, text, minimum, maximum};
}

std::optional<LabelFormatForm::FieldProblem> LabelFormatForm::check_paper_fields() const {
  // The first failing field is reported, in the order width, height, gap.
  if (auto problem = check_field(PaperField::kWidth, width_)) return problem;
  if (auto problem = check_field(PaperField::kHeight, height_)) return problem;
  // A type without a gap setting keeps the header's gap as it is.
  if (gap_shown_)
    if (auto problem = check_field(PaperField::kGap, gap_)) return problem;
  return std::nullopt;
}

void LabelFormatForm::write_back() {
  // The name is always stored, but each paper field is stored only when its text passes
  // check_field; a failing field leaves the header's value as it was. The port is kPortDriver when
  // ports are disabled, and otherwise port_ as it stands, which is -1 when none was chosen.
  set_field(header_.name, name_);
  if (!check_field(PaperField::kWidth, width_)) header_.width = static_cast<float>(parse_double(width_));
  if (!check_field(PaperField::kHeight, height_)) header_.height = static_cast<float>(parse_double(height_));
  if (gap_shown_ && !check_field(PaperField::kGap, gap_)) header_.gap = static_cast<float>(parse_double(gap_));
  header_.direction = direction_;
  header_.port = ports_enabled_ ? port_ : kPortDriver;
  header_.reverse_page = reverse_ ? 1 : 0;
}

}  // namespace lbl
