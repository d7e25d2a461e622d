#pragma once
// The contract between the job runner and the generator of a printer
// language. The runner calls send_pass once per pass of a record; the base
// sends the sequence every language shares (set-up at the job's start,
// graphics the printer keeps, the label's objects, the print command), each
// language fills in the steps.
//
// Generators read the label and never write it: what they keep during a job
// lives in the generator or in the context's per-object state.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/keyed_record_file.h"
#include "languages/common/job_geometry.h"
#include "languages/common/language.h"
#include "languages/common/printer_status.h"
#include "model/bitmap.h"
#include "model/label_model.h"
#include "output/output_sink.h"

namespace lbl {

// What a generator remembers of one object during a job: the number of a
// graphic stored in the printer, the largest area drawn so far.
struct ObjectJobState {
  int graphic_number = 0;
  int runtime = 0;
};

struct GeneratorContext {
  const KeyedRecordFile& config;
  const Label& label;  // values composed for the current record
  JobGeometry& geometry;
  OutputSink& out;
  ObjectRenderer render;  // may be empty: objects that need a bitmap are skipped
  int print_mode = 0;
  LanguageDialect dialect{};
  // By object index, for the job.
  std::array<ObjectJobState, kMaxObjects> object_state{};
  // Working copies of the objects for the walk over a sheet, kept for the
  // job so that the per-label path allocates nothing.
  std::vector<LabelObject> walk_objects{};
  std::string walk_value{};

  int type_first() const { return type_section_first(label.header.printer_type); }
  int type_last() const { return type_section_last(label.header.printer_type); }
  // A value of the printer type's section, trailing blanks removed.
  std::string type_value(std::string_view key, int item) const;

  // Values of the printer type read so far: the configuration does not change
  // during a job, and the generators ask for the same few on every label.
  struct TypeValue {
    int first = 0;
    int item = 0;
    std::string key;
    std::string value;
  };
  mutable std::vector<TypeValue> type_values{};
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
  // One pass: begin_job when the job starts, store_graphics, emit_label,
  // emit_print. A language whose pass runs otherwise (set-up on every pass,
  // a format sent only when the record changes, a repeat pass that only
  // redraws) sends its own sequence.
  virtual void send_pass(GeneratorContext& context, const PassRequest& pass);
  // Whether the object leaves as a picture rather than as a command the
  // printer draws: the printer cannot count the serial number of such an
  // object, so the program has to.
  virtual bool sends_as_graphic(GeneratorContext& context, const LabelObject& object) = 0;
  virtual void feed_blank(GeneratorContext& context) = 0;
  // Languages without a status query answer ready.
  virtual PrinterStatus query_status(GeneratorContext&) { return {}; }

  // The steps of a pass.
  virtual void begin_job(GeneratorContext& context) = 0;
  // Graphics the printer keeps for the job (job_start) or for this label;
  // none for languages that send their pictures inside the label.
  virtual void store_graphics(GeneratorContext&, bool job_start) { (void)job_start; }
  virtual void emit_label(GeneratorContext& context) = 0;
  virtual void emit_print(GeneratorContext& context, int quantity, int copies) = 0;
};

}  // namespace lbl
