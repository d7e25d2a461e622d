#pragma once
// The semicolon command language (codes 5 and 8): commands are words each
// followed by ";", grouped into files opened by ~^"FILE" and closed by
// "BRK;\" or "TRM;\". The label is one file and every picture a file of
// its own. Positions go in units of 1 dot across and 2 down (2 and 4 at
// 400 dpi). On a repeat pass the printer keeps the label's image: only what
// changes is blanked and drawn again. The printer has no counters: every
// label carries its own values. Lines end in CR LF on the FILE channel and
// in nothing on the ports.

#include <array>
#include <string>

#include "languages/common/generator.h"
#include "languages/common/label_walk.h"
#include "languages/semicolon/semicolon_job.h"

namespace lbl {

class SemicolonGenerator : public Generator {
 public:
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  // The set-up of a first pass: a repeat pass keeps what the printer has.
  void set_up(GeneratorContext& context, int quantity, bool repeat_pass);
  void begin_job(GeneratorContext& context) override { set_up(context, 1, false); }
  // The body and the pictures, or the reversed page.
  void emit_label(GeneratorContext& context) override;
  // "TRM;\": the quantity went with ~^"FILE".
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

  // The label's file: every object the printer draws, position by position;
  // with reversed positions (each drawn, then turned by a complement box).
  void send_body(GeneratorContext& context, bool reversed_positions);
  void send_pictures(GeneratorContext& context);
  void send_whole_label(GeneratorContext& context);

  const SemicolonJob& job() const { return job_; }

 private:
  struct TypeData {
    const KeyedRecordFile* config = nullptr;
    int printer_type = -1;
    std::array<std::string, 25> bar_c;
    std::array<int, 7> font_codes{}, font_widths{}, font_heights{};
  };
  const TypeData& type_data(const GeneratorContext& context);
  bool printer_draws(const GeneratorContext& context, const LabelObject& object);
  bool graphics_present(GeneratorContext& context, bool count_pdf417);
  void turn_for_language(const GeneratorContext& context, WalkedObject& walked) const;
  void send_file_start(GeneratorContext& context, const char* page_command);
  void blank_picture_area(GeneratorContext& context, const LabelObject& object, int value_length);
  void send_text(GeneratorContext& context, const LabelObject& object, const std::string& value);
  void send_barcode(GeneratorContext& context, const LabelObject& object, const std::string& value);
  void send_shape(GeneratorContext& context, const LabelObject& object);

  TypeData type_;
  SemicolonJob job_;
  std::string line_;
};

}  // namespace lbl
