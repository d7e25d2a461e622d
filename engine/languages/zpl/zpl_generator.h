#pragma once
// ZPL: positions in dots; printer fonts, one-dimensional barcodes and PDF417
// drawn by the printer; everything else rendered and stored in the printer
// as R:LOGOn.GRF with ~DG, then recalled with ^XG. Fixed graphics are stored
// once per job, variable ones before every label. Serial values are counted
// by the printer with ^SN in print mode 1; the page is reversed with ^LR.
// Lines end in CR LF on the FILE channel and in nothing on the ports.

#include <array>
#include <string>
#include <vector>

#include "languages/common/generator.h"

namespace lbl {

class ZplGenerator : public Generator {
 public:
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  void begin_job(GeneratorContext& context) override;
  // Fixed graphics at the job's start, the variable ones before every label.
  void store_graphics(GeneratorContext& context, bool job_start) override;
  // Stores every fixed graphic as graphics 1, 2, …; marks every other object
  // inside the label as not (yet) a graphic.
  void preload_graphics(GeneratorContext& context);
  // Stores the variable graphics of every sheet position, numbered from the
  // first free graphic number in the order emit_label recalls them.
  void store_label_graphics(GeneratorContext& context);
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

 private:
  // The printer type's fonts and barcode codes, read once per job.
  struct TypeData {
    const KeyedRecordFile* config = nullptr;
    int printer_type = -1;
    std::array<std::string, 25> barcode_codes;  // BarC by barcode type - 3
    std::array<std::string, 7> font_codes;      // Fcode of fonts 0 to 6
    std::array<int, 7> font_widths{};           // Wide
    std::array<int, 7> font_heights{};          // High
  };
  const TypeData& type_data(const GeneratorContext& context);
  bool printer_cannot_draw(const GeneratorContext& context, const LabelObject& object);
  int graphic_form(const GeneratorContext& context, const LabelObject& object);

  struct Stored {
    int number = 0;  // 0 = not stored
    int width = 0;
    int height = 0;
  };

  void send_graphic_field(GeneratorContext& context, const LabelObject& object, const std::string& value,
                          const Stored& stored);
  void send_text(GeneratorContext& context, const LabelObject& object, const std::string& value, int step);
  void send_barcode(GeneratorContext& context, LabelObject& object, const std::string& value, int step);
  void send_line(GeneratorContext& context);

  TypeData type_;
  std::array<Stored, kMaxObjects> fixed_{};
  std::vector<Stored> per_label_;  // by sheet position, then object
  std::string line_;               // the command being formatted
};

}  // namespace lbl
