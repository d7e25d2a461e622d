#pragma once
// EPL: a line-oriented language, positions in dots. Printer fonts,
// one-dimensional barcodes, lines and boxes are drawn by the printer;
// everything else is rendered and stored as the PCX picture "LOGOn", then
// printed with GG. Set-up and the record's fixed graphics are sent with the
// first pass of every record, the variable graphics before every label. EPL
// has no reverse command: a reversed page goes as one picture of each label.
// There are no printer-side counters. Lines end in CR LF on the FILE channel
// and in LF on the ports.

#include <array>
#include <string>
#include <vector>

#include "languages/common/generator.h"
#include "languages/common/label_walk.h"
#include "languages/common/printer_type_tables.h"

namespace lbl {

class EplGenerator : public Generator {
 public:
  // Set-up with every record's first pass; a reversed page as one graphic.
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  void begin_job(GeneratorContext& context) override;
  // The record's fixed graphics on its first pass, the label's variable ones
  // on every pass.
  void store_graphics(GeneratorContext& context, bool first_pass) override;
  // Stores the record's fixed graphics as LOGO1, LOGO2, …
  void preload_graphics(GeneratorContext& context);
  // "N", then the variable graphics of every sheet position, numbered from
  // the first free graphic number in the order emit_label prints them.
  void store_label_graphics(GeneratorContext& context);
  void emit_label(GeneratorContext& context) override;
  // Reversed page: every label of the sheet rendered whole and printed as
  // one graphic; the printer prints the picture's white dots.
  void emit_whole_label(GeneratorContext& context);
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

  // Head width of the printers this language serves: directions 2 and 3
  // place the sheet against the far end of the head.
  static constexpr int kHeadWidth = 832;

 private:
  using TypeData = PrinterTypeTables<10>;
  const TypeData& type_data(const GeneratorContext& context);
  bool is_graphic(const GeneratorContext& context, const LabelObject& object);

  struct Stored {
    int number = 0;  // 0: nothing stored
    int width = 0;
    int height = 0;
  };
  Stored store(GeneratorContext& context, LabelObject& object, int number);
  // x of a command after the direction's shift against the head.
  int head_x(const GeneratorContext& context, int x) const;

  void send_graphic(GeneratorContext& context, const LabelObject& object, const Stored& stored);
  void append_text(GeneratorContext& context, const LabelObject& object, const std::string& value);
  void append_barcode(GeneratorContext& context, const LabelObject& object, const std::string& value);
  void append_shape(GeneratorContext& context, const LabelObject& object);

  TypeData type_;
  std::array<Stored, kMaxObjects> fixed_{};
  std::vector<Stored> per_label_;  // by sheet position, then object
  std::string value_;
  std::string line_;  // the command being formatted
};

}  // namespace lbl
