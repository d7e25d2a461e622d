#pragma once
// TSPL: positions in dots, media sized in millimetres, fonts and barcodes drawn
// by the printer, serial values counted in its counter variables, graphics
// sent with every label as BITMAP, the page reversed with REVERSE. Lines
// always end in CR LF.

#include "languages/common/generator.h"

namespace lbl {

class TsplGenerator : public Generator {
 public:
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  void begin_job(GeneratorContext& context) override;
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;
};

// The text of a status reply byte, empty when the printer is ready.
std::string tspl_status_message(int status);

}  // namespace lbl
