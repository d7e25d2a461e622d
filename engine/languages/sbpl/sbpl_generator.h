#pragma once
// SBPL: commands begin with ESC, jobs are framed by ESC "A" … ESC "Z". The
// printer's horizontal axis runs from the far edge of the head, so every
// position is computed from a head origin. Fixed objects are drawn once per
// job into the printer's form overlay, which every print command recalls;
// variable objects are sent with every label. On COM ports a job is also
// framed by STX and ETX. A reversed page is drawn whole into the overlay.
// Lines end in CR LF on the FILE channel and in nothing on the ports. There
// is no status query and there are no printer-side counters.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "languages/common/generator.h"
#include "languages/common/printer_type_tables.h"

namespace lbl {

class SbplGenerator : public Generator {
 public:
  // The reversed page is drawn again with every pass.
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  void feed_blank(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  // Set-up and the fixed objects into the overlay.
  void begin_job(GeneratorContext& context) override;
  void set_up(GeneratorContext& context);
  void store_fixed_objects(GeneratorContext& context);
  // Label start and the variable objects.
  void emit_label(GeneratorContext& context) override;
  // Every label of the sheet rendered whole into the overlay, reversed.
  void emit_reversed_sheet(GeneratorContext& context);
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

  // Print head width in dots: 1536 at 300 dpi, 832 otherwise.
  static int head_width(int dpi) { return dpi == 300 ? 1536 : 832; }

 private:
  using TypeData = PrinterTypeTables<10>;
  const TypeData& type_data(const GeneratorContext& context);
  bool printer_draws(const GeneratorContext& context, const LabelObject& object);

  // Objects of every sheet position with their values, placed on the sheet;
  // advance: serial values per position as the layout asks.
  void walk(GeneratorContext& context, bool advance, const std::function<bool(const LabelObject&)>& wanted,
            const std::function<void(LabelObject&)>& emit);
  void emit_object(GeneratorContext& context, LabelObject& object);
  void send_text(GeneratorContext& context, const LabelObject& object, int x, int y, int rotation);
  void send_barcode(GeneratorContext& context, const LabelObject& object, int x, int y, int rotation);
  void send_graphic(GeneratorContext& context, const LabelObject& object, int x, int y, int rotation);
  void label_start(GeneratorContext& context);
  void overlay_start(GeneratorContext& context);
  void overlay_end(GeneratorContext& context);
  bool on_com_port(const GeneratorContext& context) const;

  TypeData type_;
  int x0_ = 0;  // head origin across
  int y0_ = 0;  // origin down
  bool overlay_ = false;
  std::uint8_t fill_ = 0x00;
  std::vector<LabelObject> work_;
  std::string value_;
  std::string line_;
};

}  // namespace lbl
