#pragma once
// The parenthesised command language: commands of three letters with their
// arguments in parentheses (FMT, DAT, PRT …), lengths in dots written "%dd".
// A pass sends the set-up, the pictures (BIM) ahead of the format, the
// format (one numbered field per object and sheet position), the data of
// every field by number and the print command. The set-up goes out on every
// pass, so a repeat pass is a job of its own. Serial numbers are counted by
// the printer through SCF and SBF fields; a reversed page goes as one
// picture per sheet position. Lines end in CR LF on every channel.

#include <array>
#include <string>

#include "languages/common/generator.h"
#include "languages/common/label_walk.h"
#include "languages/parenthesised/parenthesised_data.h"

namespace lbl {

class ParenthesisedGenerator : public Generator {
 public:
  void send_pass(GeneratorContext& context, const PassRequest& pass) override;
  void feed_blank(GeneratorContext& context) override;
  PrinterStatus query_status(GeneratorContext& context) override;
  bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) override;

  // FMT, SFM, ACL and the margins and darkness of the printer settings.
  void begin_job(GeneratorContext& context) override;
  // The pictures, the format and the data; a reversed page as pictures.
  void emit_label(GeneratorContext& context) override;
  void emit_print(GeneratorContext& context, int quantity, int copies) override;

  void send_graphics(GeneratorContext& context);
  // The format (one field definition per object and position) and the data
  // of every field; a pass sends both from one walk over the sheet.
  void send_format(GeneratorContext& context) { send_fields(context, true, false); }
  void send_data(GeneratorContext& context) { send_fields(context, false, true); }
  void send_whole_label(GeneratorContext& context);

 private:
  // The printer type's fonts and barcode codes, read once for the job.
  struct TypeData {
    const KeyedRecordFile* config = nullptr;
    int printer_type = -1;
    std::array<std::string, 25> bar_c, bar_d;
    std::array<int, 7> font_codes{}, font_widths{}, font_heights{};
    int readable_width = 0;  // WIDE: one character of a separate readable line
  };
  const TypeData& type_data(const GeneratorContext& context);
  BarcodeFieldCode field_code(const GeneratorContext& context, const LabelObject& object);
  bool printer_counts(const WalkedObject& walked) const;
  void send_fields(GeneratorContext& context, bool format, bool data);
  void append_text_field(std::string& out, GeneratorContext& context, const LabelObject& object, int field,
                         const WalkedObject& walked);
  void append_barcode_field(std::string& out, GeneratorContext& context, LabelObject& object, int& field,
                            const WalkedObject& walked);
  void append_data(std::string& out, GeneratorContext& context, const WalkedObject& walked, int& field);
  void send_bitmap(GeneratorContext& context, const Bitmap& bitmap, int number, int x, int y);
  void send_print(GeneratorContext& context, int sets, int copies);

  TypeData type_;
  std::string line_;    // the command being formatted
  std::string format_;  // the field definitions of a pass
  std::string data_;    // the data lines of a pass
  std::string value_;   // a value as it goes into DAT
};

}  // namespace lbl
