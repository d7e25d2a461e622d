#pragma once
// TPCL, second dialect (language code 11): the fixed part of a label (set-up,
// numbered lines {LCnn}, fixed graphics) is sent when the job starts, the
// variable graphics with every record, then a format pass defines the
// numbered text and barcode fields ({PC}, {PV}, {PNB}), a data pass sends
// their values ({rC}, {rV}, {rB}) and {r…}{iN…} issues, with {Q1}/{Q2}
// around it when the cutter is on. Positions are in 0.1 mm, and for the
// turned directions shifted against the printer's 600-dot head. Graphics,
// PDF417 among them, go as {SG0}/{SG1} nibble rows; a variable graphic's
// largest area so far is erased with {XR} before it is drawn again. Serial
// values are counted by the printer through each field's "I"/"D" increment.
// No status query.

#include <array>
#include <string>

#include "languages/common/generator.h"
#include "languages/common/printer_type_tables.h"
#include "languages/tpcl/tpcl_command.h"

namespace lbl {

struct WalkedObject;

class Tpcl2Generator : public Generator {
 public:
  // Fixed part when the job starts (and for a reversed page), variable
  // graphics unless the pass repeats the record, format pass, data pass,
  // issue.
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  void feed_blank(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  // Set-up, clear, lines and the fixed graphics.
  void begin_job(GeneratorContext& context) override;
  // The graphics whose data changes with the record but not through the
  // sheet's serial numbers.
  void store_graphics(GeneratorContext& context, bool job_start) override;
  // Format pass and data pass.
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

  void format_pass(GeneratorContext& context);
  void data_pass(GeneratorContext& context);

 private:
  using TypeData = PrinterTypeTables<16>;
  const TypeData& type_data(const GeneratorContext& context);
  bool printer_draws(const GeneratorContext& context, const LabelObject& object);
  bool is_graphic(const GeneratorContext& context, const LabelObject& object);
  bool esc_framing(const GeneratorContext& context) const;
  int tenth(const GeneratorContext& context, long long dots) const;
  // The 600-dot head: directions 1, 2 and 3 shift positions across.
  long long head_shift(const GeneratorContext& context) const;

  void define_text(GeneratorContext& context, TpclWriter& w, const LabelObject& object, long long step);
  void define_barcode(GeneratorContext& context, TpclWriter& w, const LabelObject& object, long long step);
  void send_graphic(GeneratorContext& context, TpclWriter& w, WalkedObject& walked);
  void send_issue(GeneratorContext& context, int quantity, int copies);

  TypeData type_;
  int text_field_ = 0;
  int barcode_field_ = 0;
  std::string line_;
  std::string data_;
  std::string pending_;  // commands not yet sent
};

}  // namespace lbl
