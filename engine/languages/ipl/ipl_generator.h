#pragma once
// IPL: commands framed by STX and ETX. A label is format 4, made of numbered
// fields: human-readable (H), barcode (B), line (L), box (W) and graphic (U)
// fields, the last recalling graphics stored in the printer with G. Fixed
// graphics are stored with the first pass of every record, variable ones
// with every label; a reversed page goes as one graphic per label. The
// printer has no counters: serial values are always counted by the program.
// Lines end in CR LF on the FILE channel and in nothing on the ports.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "languages/common/generator.h"

namespace lbl {

class IplGenerator : public Generator {
 public:
  // Set-up and the graphics kept for the record with every first pass of a
  // record, not only at the job's start.
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  void begin_job(GeneratorContext& context) override;
  // The graphics of objects with fixed data, stored once per record as
  // graphics 1, 2, …; every other object inside the label is marked as not
  // (yet) stored.
  void store_graphics(GeneratorContext& context, bool record_start) override;
  // The variable graphics of every sheet position, from the first free
  // number in the order the format recalls them, then the format.
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;
  // The page reversed: every label of the sheet as one graphic.
  void emit_whole_label(GeneratorContext& context);

 private:
  struct Font {
    bool read = false;
    int wide = 0;
    int high = 0;
    int shift = 0;  // Mv
    int code = 0;   // Fcode
  };
  // The printer type's fonts and barcode codes, read once per job.
  struct TypeData {
    const KeyedRecordFile* config = nullptr;
    int printer_type = -1;
    std::array<std::string, 25> barcode_codes;  // BarC by barcode type - 3, cut for the B field
    std::array<Font, 32> fonts;
  };
  TypeData& type_data(const GeneratorContext& context);
  Font font(const GeneratorContext& context, int number);
  bool barcode_as_picture(const GeneratorContext& context, const LabelObject& object);
  bool stored_as_graphic(const GeneratorContext& context, const LabelObject& object);
  void store(GeneratorContext& context, const LabelObject& object, int number);
  void store_label_graphics(GeneratorContext& context);
  void emit_format(GeneratorContext& context);
  void begin_format(GeneratorContext& context);
  void end_format(GeneratorContext& context);
  void send_text(GeneratorContext& context, LabelObject& object, const std::string& value, int field);
  int send_barcode(GeneratorContext& context, LabelObject& object, const std::string& value, int field);
  void send_shape(GeneratorContext& context, LabelObject& object, int field);
  void send_graphic_field(GeneratorContext& context, LabelObject& object, int field);

  TypeData type_;
  // Width and height of every graphic stored, by its number; 0 x 0 when it
  // could not be drawn.
  std::vector<std::pair<int, int>> sizes_;
  std::string line_;  // the command being formatted
};

}  // namespace lbl
