#pragma once
// DPL: label formats in metric mode, rows and columns in 0.1 mm with rows
// counted from the bottom edge of the sheet; the generator turns the label
// itself for the four print directions. Printer fonts (bitmap and scalable)
// and barcodes are drawn by the printer; everything else is rendered,
// downloaded as PCX into a memory module with every pass and recalled by
// image records. The printer counts serial values with increment records in
// print mode 1. Every pass sends the preamble, the graphics, the set-up that
// the printer type's COMD rows and Order text describe, the label format and
// the print commands. Lines end in CR LF on every channel.

#include <array>
#include <string>
#include <vector>

#include "languages/common/generator.h"
#include "languages/dpl/dpl_command_setup.h"
#include "languages/dpl/dpl_format_records.h"

namespace lbl {

class DplGenerator : public Generator {
 public:
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  // Reads the printer type's data and settings for the job; sends nothing:
  // the set-up goes with every pass.
  void begin_job(GeneratorContext& context) override;
  // Every pass: the preamble, the pass's graphics, the command set-up.
  void store_graphics(GeneratorContext& context, bool job_start) override;
  void send_preamble(GeneratorContext& context);
  void download_graphics(GeneratorContext& context);
  void send_command_setup(GeneratorContext& context);
  // The label format: one record per object, position by position.
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

 private:
  struct Font {
    int wide = 0;
    int high = 0;
    char code = '0';  // first character of Fcode
    int points = 0;   // Fint, for the scalable font "9"
  };
  // What the job reads once from the configuration.
  struct JobData {
    const KeyedRecordFile* config = nullptr;
    const Label* label = nullptr;
    DplSettings settings{};
    std::vector<Font> fonts;
    std::array<char, 25> with_line{};     // first character of BarC, "-" when none
    std::array<char, 25> without_line{};  // of BarD
    char module = 'D';
    std::string preamble;
    std::string command_setup;
  };
  const JobData& job(GeneratorContext& context);
  void read_job(GeneratorContext& context);
  char barcode_code(const LabelObject& object) const;
  bool is_picture(const LabelObject& object) const;
  int counter_factor(const GeneratorContext& context) const;

  // The walk over the sheet positions: values as printed, reference data and
  // objects outside the label passed over.
  template <typename Visit>
  void walk(GeneratorContext& context, Visit&& visit);

  void send_text(GeneratorContext& context, LabelObject& object, const std::string& value, int step);
  void send_barcode(GeneratorContext& context, LabelObject& object, const std::string& value, int step, int graphic);
  void send_image(GeneratorContext& context, LabelObject& object, int graphic);
  void send_shape(GeneratorContext& context, LabelObject& object);

  // One downloaded graphic of the pass, by its number.
  struct Graphic {
    int width = 0;
    int height = 0;
    bool sent = false;
  };

  JobData job_;
  bool job_read_ = false;
  DplUnits units_;
  std::vector<Graphic> graphics_;
  std::vector<LabelObject> work_;
  std::string value_;
  std::string line_;
};

}  // namespace lbl
