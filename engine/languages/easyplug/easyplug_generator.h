#pragma once
// Easy Plug: commands that begin with "#", every position in millimetres,
// the vertical one counted from the far edge of the sheet. Printer-font
// texts, barcodes, lines and boxes are commands of their own; everything
// else is downloaded as a numbered graphic in hexadecimal rows and recalled
// by number: fixed graphics with the first pass of every record, the others
// with every label. Serial values are counted by the printer in print mode
// 1. A reversed page goes as one inline image per label. Lines end in CR LF
// on the FILE channel and in nothing on the ports.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "languages/common/generator.h"

namespace lbl {

class EasyPlugGenerator : public Generator {
 public:
  // Set-up and fixed graphics with the first pass of every record; a
  // reversed page sends its set-up with every pass.
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  void begin_job(GeneratorContext& context) override;
  // Downloads the graphics of objects with fixed data as 1, 2, …
  void store_graphics(GeneratorContext& context, bool record_start) override;
  // The variable graphics of every sheet position, then the label's objects.
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;
  // The page reversed: every label of the sheet as one inline image.
  void emit_whole_label(GeneratorContext& context);

 private:
  struct TypeData {
    const KeyedRecordFile* config = nullptr;
    int printer_type = -1;
    std::array<std::string, 25> barcode_codes;         // BarC by barcode type - 3
    std::array<std::pair<int, int>, 32> font_cells{};  // Wide, High
    std::array<bool, 32> font_read{};
  };
  TypeData& type_data(const GeneratorContext& context);
  std::pair<int, int> font_cell(const GeneratorContext& context, int font);
  bool printer_draws(const GeneratorContext& context, const LabelObject& object);
  bool is_graphic(const GeneratorContext& context, const LabelObject& object);
  void download(GeneratorContext& context, LabelObject& object, int number);
  void store_label_graphics(GeneratorContext& context);
  void emit_body(GeneratorContext& context);
  void send_shape(GeneratorContext& context, LabelObject& object, int column, int row);
  void send_graphic(GeneratorContext& context, LabelObject& object, const std::string& value, int column, int row);
  void send_text(GeneratorContext& context, LabelObject& object, const std::string& value, int step, int column,
                 int row);
  void send_barcode(GeneratorContext& context, LabelObject& object, const std::string& value, int step, int column,
                    int row);
  void append_counter(int step);
  void append_mm(const char* format, int dots_x, int dots_y);

  TypeData type_;
  int copies_ = 0;
  int dpi_ = 0;
  // Width and height of every graphic downloaded, by its number; 0 x 0 when
  // it could not be drawn.
  std::vector<std::pair<int, int>> sizes_;
  std::string line_;  // the command being formatted
};

}  // namespace lbl
