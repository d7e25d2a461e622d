#pragma once
// The contract between the job runner and the generator of a printer
// language. The runner calls send_pass once per pass of a record; each
// language sends its own sequence (set-up, graphics, objects, print command)
// to the output sink.

#include <memory>
#include <string>
#include <vector>

#include "bitmap.h"
#include "job_geometry.h"
#include "keyed_record_file.h"
#include "label_model.h"
#include "output_sink.h"

namespace lbl {

struct GeneratorContext {
  const KeyedRecordFile& config;
  Label& label;              // values composed for the current record
  JobGeometry& geometry;
  OutputSink& out;
  ObjectRenderer render;     // may be empty: objects that need a bitmap are skipped
  int print_mode = 0;
  int language = 0;
  // Working copies of the objects for the walk over a sheet, kept for the
  // job so that the per-label path allocates nothing.
  std::vector<LabelObject> walk_objects{};
  std::string walk_value{};

  int type_first() const { return type_section_first(label.header.printer_type); }
  int type_last() const { return type_section_last(label.header.printer_type); }
  // A value of the printer type's section, trailing blanks removed.
  std::string type_value(std::string_view key, int item) const;
};

struct PassRequest {
  int quantity = 0;
  int copies = 0;
  bool job_start = false;    // no record of this job has been printed yet
  bool repeat_pass = false;  // the same record sent again as a further pass
};

class Generator {
 public:
  virtual ~Generator() = default;
  // Commands sent once when the channel opens and before it closes (most
  // languages have none).
  virtual void start_job(GeneratorContext&) {}
  virtual void end_job(GeneratorContext&) {}
  virtual void send_pass(GeneratorContext& context, const PassRequest& pass) = 0;
  // Whether the object leaves as a picture rather than as a command the
  // printer draws: the printer cannot count the serial number of such an
  // object, so the program has to.
  virtual bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) {
    (void)context;
    (void)object;
    return false;
  }
  virtual void feed_blank(GeneratorContext& context) = 0;
  // 1 ready, 0 not ready with the reason in message.
  virtual int query_status(GeneratorContext& context, std::string& message) {
    (void)context;
    (void)message;
    return 1;
  }
};

// The generator of a language code; none for codes without one (a code above
// 12 prints nothing).
std::unique_ptr<Generator> make_generator(int language);

// Line end of a language on a port: port 4 (FILE) always CR LF.
std::string line_end_for(int language, int port);
// Whether the runner asks the printer's status between sends.
bool language_has_status_query(int language);

}  // namespace lbl
