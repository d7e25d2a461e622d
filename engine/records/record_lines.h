#pragma once
// Record lines: the values of a label's input objects, the print quantity Q
// and, when serial numbers are counted, the same-number quantity C. Lines
// are delimited or fixed-width; files are written with CR LF and read with
// CR LF or LF.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/keyed_record_file.h"
#include "model/label_model.h"

namespace lbl {

struct Record {
  std::vector<std::string> values;  // one per input object
  int quantity = 0;                 // Q
  int same_number = 0;              // C (0 when the line has none)
  // Why the record cannot be printed: empty for a well-formed record. A job
  // refuses such a record and says so.
  std::string problem{};
  bool operator==(const Record&) const = default;
};

// The largest print quantity and same-number quantity a record may ask for.
constexpr int kMaxPrintQuantity = 99'999'999;

// Reads Q and C of a record from their fields (none: the field is missing)
// within their bounds; a missing or blank Q or a number out of bounds is the
// record's problem. A Q of 0 or less asks for no labels. With at_least_one
// (batchprint's rule) a missing, blank or lower Q or C counts as 1.
void read_quantities(Record& record, const std::string* quantity, const std::string* same_number,
                     bool at_least_one = false);

// The field delimiter of the label's delimiter choice: the second character
// of that DIVI value (";" when the value has none).
char record_delimiter(const KeyedRecordFile& config, int delimiter_choice);

struct RecordLayout {
  char delimiter = ';';
  bool fixed_width = false;
  std::vector<std::size_t> widths;       // fixed width: one per input object
  bool has_same_number = false;          // print mode above 0
  bool quantities_at_least_one = false;  // Q and C below 1 (or missing) count as 1
};

// Decides between fixed-width and delimited lines from the first line: fixed
// width when its length with the line feed equals the sum of the lengths of
// the input objects' current values + 5 (+ 4 with C) and it holds fewer
// delimiters than there are input objects.
RecordLayout detect_record_layout(std::string_view first_line, char delimiter, const LabelObject* objects,
                                  const std::vector<int>& inputs, int print_mode);

Record parse_record_line(std::string_view line, const RecordLayout& layout, std::size_t input_count);

// The fields of a line as text, as the record grid shows them: the input
// values, Q and (with C) C; fields missing from the line are empty.
std::vector<std::string> record_fields(std::string_view line, const RecordLayout& layout, std::size_t input_count);

// Every line of a record file's bytes is a record, the last one also without
// a line feed. Lines of any length are read whole.
std::vector<Record> parse_record_file(std::string_view bytes, char delimiter, const LabelObject* objects,
                                      const std::vector<int>& inputs, int print_mode);
// False when the file cannot be opened.
bool read_record_file(const std::filesystem::path& path, char delimiter, const LabelObject* objects,
                      const std::vector<int>& inputs, int print_mode, std::vector<Record>& records);

// Records handed to a job one at a time, so that a job over a file of any
// length holds one record in memory.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  virtual bool at_end() const = 0;
  virtual Record take() = 0;
  // Records in all (for progress).
  virtual std::size_t size() const = 0;
};

class ListRecordSource : public RecordSource {
 public:
  explicit ListRecordSource(std::vector<Record> records) : records_(std::move(records)) {}
  bool at_end() const override { return next_ >= records_.size(); }
  Record take() override { return records_[next_++]; }
  std::size_t size() const override { return records_.size(); }

 private:
  std::vector<Record> records_;
  std::size_t next_ = 0;
};

// Records from lines held in memory, each read when it is taken.
class LineRecordSource : public RecordSource {
 public:
  LineRecordSource(std::vector<std::string> lines, RecordLayout layout, std::size_t input_count)
      : lines_(std::move(lines)), layout_(std::move(layout)), inputs_(input_count) {}
  bool at_end() const override { return next_ >= lines_.size(); }
  Record take() override { return parse_record_line(lines_[next_++], layout_, inputs_); }
  std::size_t size() const override { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
  RecordLayout layout_;
  std::size_t inputs_ = 0;
  std::size_t next_ = 0;
};

// Reads a record file line by line as jobprint reads it.
class FileRecordSource : public RecordSource {
 public:
  // None when the file cannot be opened.
  static std::unique_ptr<FileRecordSource> open(const std::filesystem::path& path, char delimiter,
                                                const LabelObject* objects, const std::vector<int>& inputs,
                                                int print_mode);
  bool at_end() const override { return !has_line_; }
  Record take() override;
  // Passes over the next record without reading its fields.
  void skip() { read_line(); }
  std::size_t size() const override { return lines_; }

 private:
  void read_line();
  std::ifstream in_;
  RecordLayout layout_;
  std::size_t inputs_ = 0;
  std::size_t lines_ = 0;
  std::string line_;
  bool has_line_ = false;
};

// One line: each value followed by the delimiter, the last one too, then CR LF.
std::string record_line(const Record& record, char delimiter, int print_mode);
bool write_record_file(const std::filesystem::path& path, const std::vector<Record>& records, char delimiter,
                       int print_mode);

}  // namespace lbl
