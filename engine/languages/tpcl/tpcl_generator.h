#pragma once
// TPCL, first dialect (language code 7): a format pass defines the label's
// numbered text fields, barcode fields and lines once ({PC}, {PV}, {XB},
// {LC}) with the fixed graphics, a data pass sends the values of the fields
// ({RC}, {RV}, {RB}) and the variable graphics, {XS} issues. Positions are in
// 0.1 mm. Graphics go as SG bitmaps, TOPIX-compressed or as nibble rows; a
// variable graphic's previous area is erased with {XR} before it is drawn
// again. Serial values are counted by the printer through each field's
// signed ten-digit increment. Commands may be framed ESC … LF NUL instead of
// "{" … "|}" (setting 9).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "languages/common/generator.h"
#include "languages/tpcl/tpcl_command.h"

namespace lbl {

struct WalkedObject;

class TpclGenerator : public Generator {
 public:
  // Format pass unless the pass repeats the record (always with a reversed
  // page), data pass, issue.
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  // {U2} when the channel opens and {U1} before it closes, with a feed
  // length (setting 11) of 30 or more.
  void start_job(GeneratorContext& context) override;
  void end_job(GeneratorContext& context) override;
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  // The set-up is part of the format pass.
  void begin_job(GeneratorContext&) override {}
  // Format pass and data pass.
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

  void format_pass(GeneratorContext& context);
  void data_pass(GeneratorContext& context);

 private:
  // The printer type's fonts and barcode codes, read once per job.
  struct TypeData {
    const KeyedRecordFile* config = nullptr;
    int printer_type = -1;
    std::array<std::string, 25> barcode_codes;  // BarC by barcode type - 3
    std::array<int, 25> bar_space_form{};       // Bpit non-zero
    std::vector<std::string> font_codes;        // Fcode by font number
    std::vector<int> font_widths;               // Wide
    std::vector<int> font_heights;              // High
  };
  const TypeData& type_data(const GeneratorContext& context);
  std::string_view font_code(const GeneratorContext& context, int font);
  std::string barcode_code(const GeneratorContext& context, const LabelObject& object);
  bool printer_draws(const GeneratorContext& context, const LabelObject& object);
  bool esc_framing(const GeneratorContext& context) const;

  void send_format_pass(GeneratorContext& context);
  void set_up(GeneratorContext& context, TpclWriter& w);
  void define_text(GeneratorContext& context, TpclWriter& w, const LabelObject& object, long long step);
  void define_barcode(GeneratorContext& context, TpclWriter& w, const LabelObject& object, long long step);
  void send_text_data(GeneratorContext& context, TpclWriter& w, const LabelObject& object, const std::string& value);
  void send_barcode_data(GeneratorContext& context, TpclWriter& w, const LabelObject& object, const std::string& value);
  // Draws the object's bitmap, first erasing the area drawn before (width
  // and height in dots, 0 for none); the size drawn, or none.
  std::optional<std::pair<int, int>> send_graphic(GeneratorContext& context, TpclWriter& w, const LabelObject& object,
                                                  std::pair<int, int> before);
  void send_topix(GeneratorContext& context, TpclWriter& w, const Bitmap& bitmap, int x, int y);
  void issue(GeneratorContext& context, int quantity);
  int next_text_field();
  int next_barcode_field();
  int tenth(const GeneratorContext& context, long long dots) const;

  TypeData type_;
  // Width and height of each variable graphic of the record as last drawn,
  // in walk order.
  std::vector<std::pair<int, int>> extents_;
  std::size_t extent_index_ = 0;
  int text_field_ = 0;
  int barcode_field_ = 0;
  // Print mode 1 with copies: the printer cannot repeat a number, so the
  // fields carry no increment and each group of copies is sent with its
  // own values.
  bool grouped_ = false;
  std::unique_ptr<Label> group_label_;
  std::string line_;
  std::string data_;
  std::string pending_;  // commands not yet sent
  // The format pass of a label without graphics, as sent.
  struct FormatKey {
    const Label* label;
    const KeyedRecordFile* config;
    int print_mode;
    bool grouped;
    std::array<int, 16> header;  // printer type, direction, port, reverse page, settings 0 to 11
    std::array<float, 3> size;   // width, height, gap
    std::array<int, 6> layout;
    std::string line_end;
    bool operator==(const FormatKey&) const = default;
  };
  static FormatKey format_key(const GeneratorContext& context, bool grouped);
  std::optional<FormatKey> format_key_;
  std::string format_bytes_;
};

}  // namespace lbl
