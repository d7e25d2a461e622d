#pragma once
// The rules of the label format dialog (TForm4): which of the user's printer
// models a label is for, its name, paper size, gap, port, direction, inverse
// page and the printer type's settings grid (the COMD rows of the type).
//
// The form works on the caller's LabelHeader: choosing a model sets the
// printer type, the model name and (once the grid is loaded) brings stored
// settings into their rows' ranges at once; the text fields, port, direction
// and inverse flag reach the header when the dialog closes (write_back).
// Every text is Big5 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "config/user_settings.h"
#include "forms/bounded_number.h"
#include "model/label_model.h"

namespace lbl {

// One row of the settings grid: its COMD row and the choices of its list key.
struct SettingsGridRow {
  SettingRow setting;
  std::vector<std::string> choices;
};

// Byte sizes of the text fields.
constexpr std::size_t kLabelNameEditBytes = 20;
constexpr std::size_t kPaperSizeEditBytes = 6;
constexpr std::size_t kGapEditBytes = 4;
// Range of the paper fields, millimetres.
constexpr double kPaperSizeMinimum = 0.1;
constexpr double kPaperSizeMaximum = 9999.9;
constexpr double kGapMinimum = 0.0;
constexpr double kGapMaximum = 99.9;
// The editor of a bounded number holds at most five characters.
constexpr int kBoundedEditBytes = 5;

class LabelFormatForm {
 public:
  enum class Opening {
    kReady,
    kNoModels,        // the user's model list is empty (message 456)
    kModelNotListed,  // the label's model is not in it (message 457)
  };
  enum class PaperField { kWidth, kHeight, kGap };
  struct FieldProblem {
    PaperField field;
    NumberCheck check;
    std::string text;
    double minimum = 0;
    double maximum = 0;
  };
  enum class EditResult { kStored, kNotANumber, kOutOfRange };

  // model_list_text: the text of BP-PRINT.LST ("model;type#…"), none when the
  // file is missing.
  LabelFormatForm(const KeyedRecordFile& config, std::optional<std::string> model_list_text, LabelHeader& header);

  // Activation: picks the header's model (or the first) and applies it.
  Opening open();

  const std::vector<std::string>& model_names() const { return model_names_; }
  int model_index() const { return model_index_; }
  // Applies the model: printer type, settings grid, model name, gap and port.
  void choose_model(int index);

  // ---- Settings grid.
  bool grid_shown() const { return grid_shown_; }
  const std::vector<SettingsGridRow>& rows() const { return rows_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  int value(int row) const;
  // The value-th choice for choice rows (kind 2), the decimal number otherwise.
  std::string value_text(int row) const;
  // The editor kind of a row (0-3); -1 for the row after the last.
  int editor_kind(int row) const;
  // The number the bounded editor (kind 1) starts at: the value, or when it
  // lies outside the row's range minimum x factor (stored at once).
  int editor_start_value(int row);
  // The longest text a number editor takes: the factor for free numbers
  // (kind 0), five characters for bounded ones.
  int editor_max_length(int row) const;
  // Kinds 0 and 1: the typed number; a number outside the row's range or
  // no number is refused and the value stays.
  EditResult set_value_text(int row, std::string_view text);
  // Kinds 2 and 3: the chosen index; false (nothing stored) for an index
  // outside the list or the row's range.
  bool set_choice(int row, int index);

  // ---- Basic settings.
  bool gap_shown() const { return gap_shown_; }
  bool ports_enabled() const { return ports_enabled_; }
  int port() const { return port_; }  // -1 none selected
  void set_port(int port);
  int direction() const { return direction_; }
  void set_direction(int direction);
  bool reverse_page() const { return reverse_; }
  void set_reverse_page(bool on) { reverse_ = on; }

  const std::string& name_text() const { return name_; }
  const std::string& width_text() const { return width_; }
  const std::string& height_text() const { return height_; }
  const std::string& gap_text() const { return gap_; }
  // Each cut to its field's byte size on a character boundary.
  void set_name_text(std::string_view text);
  void set_width_text(std::string_view text);
  void set_height_text(std::string_view text);
  void set_gap_text(std::string_view text);

  // The first paper field that is not a number in its range; none when all are.
  std::optional<FieldProblem> check_paper_fields() const;
  // Closing (OK and cancel alike): the header takes the label name, the paper
  // fields that are numbers in range (the others, and the gap of a type
  // without a gap setting, keep the header's value),
  // direction, port (-1 when ports are disabled) and inverse flag.
  void write_back();

  const LabelHeader& header() const { return header_; }

 private:
  std::optional<FieldProblem> check_field(PaperField field, const std::string& text) const;
  void load_grid();

  const KeyedRecordFile& config_;
  LabelHeader& header_;
  std::vector<std::string> type_names_;
  std::vector<ModelEntry> models_;
  std::vector<std::string> model_names_;
  int model_index_ = -1;
  std::vector<SettingsGridRow> rows_;
  bool grid_shown_ = false;
  bool gap_shown_ = false;
  bool ports_enabled_ = true;
  int port_ = -1;
  int direction_ = 0;
  bool reverse_ = false;
  std::string name_, width_, height_, gap_;
};

// The entries of a model list text, split at "#"; field 0 the model name,
// field 1 the type name. Empty entries are passed over.
std::vector<ModelEntry> split_model_list(std::string_view text);

// The index of the first type name that begins with type (-1 when none, or
// when type is empty).
int type_number_of(const std::vector<std::string>& type_names, std::string_view type);

// A stored setting outside its row's range becomes minimum x factor, or the
// minimum when that product is outside the range too.
void bring_settings_into_range(const std::vector<SettingRow>& rows, std::int32_t (&settings)[kSettingCount]);

}  // namespace lbl
