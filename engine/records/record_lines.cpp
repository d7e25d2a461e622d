/*
 * Turns record lines into Record values and back. A file's layout is decided once, from its first
 * line; each line is then cut into fields either at fixed widths or at delimiters outside two-byte
 * characters. The first fields become values and the next two Q and C, which read_quantities
 * checks. FileRecordSource counts the lines, rewinds and parses one line per take.
 */
#include "records/record_lines.h"

#include <algorithm>
#include <fstream>

#include "base/file_io.h"
#include "text/text_util.h"

namespace lbl {

char record_delimiter(const KeyedRecordFile& config, int delimiter_choice) {
  std::string value = config.value(kGlobalFirst, kGlobalLast, "DIVI", delimiter_choice);
  // Any DIVI value shorter than two characters, an empty one too, gives ';'.
  return value.size() >= 2 ? value[1] : ';';
}

namespace {

// Positions of the delimiter outside two-byte characters (a trail byte may
// equal "|" or "~").
template <typename F>
void for_each_delimiter(std::string_view line, char delimiter, F&& f) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The trail byte is skipped together with its lead byte, so a trail byte equal to the
    // delimiter is never taken for one.
    if (is_lead_byte(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == delimiter) f(i);
  }
}

}  // namespace

RecordLayout detect_record_layout(std::string_view first_line, char delimiter, const LabelObject* objects,
                                  const std::vector<int>& inputs, int print_mode) {
  RecordLayout layout;
  layout.delimiter = delimiter;
  layout.has_same_number = print_mode > 0;
  // A fixed-width line holds a four-character Q plus the line feed (5), four more with C, and for
  // each input the length of its object's current value. Example: values of 3 and 6 bytes in mode
  // 0 give 14, so a 13-byte first line with at most one delimiter is read as fixed width.
  std::size_t width = 5 + (print_mode > 0 ? 4 : 0);
  for (int i : inputs) {
    layout.widths.push_back(field_text(objects[i].value).size());
    width += layout.widths.back();
  }
  std::size_t delimiters = 0;
  for_each_delimiter(first_line, delimiter, [&](std::size_t) { ++delimiters; });
  layout.fixed_width = first_line.size() + 1 == width && delimiters < inputs.size();
  return layout;
}

namespace {

// Calls f with each field of the line in order: the values, Q and (when
// the line has it) C.
template <typename F>
void for_each_field(std::string_view line, const RecordLayout& layout, std::size_t input_count, F&& f) {
  if (layout.fixed_width) {
    std::size_t pos = 0;
    auto take = [&](std::size_t n) {
      // A field that starts past the end of a short line is empty; substr cuts one that runs past
      // the end.
      f(pos < line.size() ? line.substr(pos, n) : std::string_view());
      pos += n;
    };
    for (std::size_t i = 0; i < input_count; ++i) take(i < layout.widths.size() ? layout.widths[i] : 0);
    take(4);
    if (layout.has_same_number) take(4);
  } else {
    std::size_t start = 0;
    for_each_delimiter(line, layout.delimiter, [&](std::size_t at) {
      f(line.substr(start, at - start));
      start = at + 1;
    });
    // Trailing text is a field only when it is not empty, so the final delimiter that record_line
    // writes adds no empty field, and an empty line has no fields.
    if (start < line.size()) f(line.substr(start));
  }
}

std::vector<std::string> split_fields(std::string_view line, const RecordLayout& layout, std::size_t input_count) {
  std::vector<std::string> fields;
  fields.reserve(input_count + 2);  // the values, Q and C
  for_each_field(line, layout, input_count, [&](std::string_view field) { fields.emplace_back(field); });
  return fields;
}

}  // namespace

void read_quantities(Record& record, const std::string* quantity, const std::string* same_number, bool at_least_one) {
  record.quantity = quantity ? parse_int(*quantity) : 0;
  record.same_number = same_number ? parse_int(*same_number) : 0;
  if (at_least_one) {
    record.quantity = std::max(record.quantity, 1);
    record.same_number = std::max(record.same_number, 1);
  }
  // With at_least_one a missing Q is never a problem; otherwise a missing Q is reported before a
  // number above the bound.
  if (!at_least_one && (!quantity || quantity->find_first_not_of(" \t") == std::string::npos))
    record.problem = "no print quantity";
  else if (record.quantity > kMaxPrintQuantity)
    record.problem =
        "print quantity " + std::to_string(record.quantity) + " is above " + std::to_string(kMaxPrintQuantity);
  else if (record.same_number > kMaxPrintQuantity)
    record.problem =
        "same-number quantity " + std::to_string(record.same_number) + " is above " + std::to_string(kMaxPrintQuantity);
  // A record with a problem asks for no labels.
  if (!record.problem.empty()) record.quantity = record.same_number = 0;
}

Record parse_record_line(std::string_view line, const RecordLayout& layout, std::size_t input_count) {
  // The values go straight into the record, without a list of all fields.
  Record record;
  record.values.reserve(input_count);
  std::string quantities[2];  // Q and C
  std::size_t fields = 0;
  for_each_field(line, layout, input_count, [&](std::string_view field) {
    // Fields after Q and C are dropped; values missing from the line are padded empty below.
    if (fields < input_count)
      record.values.emplace_back(field);
    else if (fields < input_count + 2)
      quantities[fields - input_count] = field;
    ++fields;
  });
  record.values.resize(input_count);
  // A null pointer tells read_quantities that the field is missing; C counts only when the layout
  // has it.
  read_quantities(record, fields > input_count ? &quantities[0] : nullptr,
                  layout.has_same_number && fields > input_count + 1 ? &quantities[1] : nullptr,
                  layout.quantities_at_least_one);
  return record;
}

std::vector<std::string> record_fields(std::string_view line, const RecordLayout& layout, std::size_t input_count) {
  std::vector<std::string> fields = split_fields(line, layout, input_count);
  // Missing fields are padded with empty text and extra ones dropped.
  fields.resize(input_count + 1 + (layout.has_same_number ? 1 : 0));
  return fields;
}

std::vector<Record> parse_record_file(std::string_view bytes, char delimiter, const LabelObject* objects,
                                      const std::vector<int>& inputs, int print_mode) {
  std::vector<Record> records;
  bool first = true;
  RecordLayout layout;
  for_each_line(bytes, [&](std::string_view line) {
    if (first) {
      layout = detect_record_layout(line, delimiter, objects, inputs, print_mode);
      first = false;
    }
    // Every line becomes a record read with the first line's layout; an empty line has no Q and so
    // carries a problem.
    records.push_back(parse_record_line(line, layout, inputs.size()));
  });
  return records;
}

bool read_record_file(const std::filesystem::path& path, char delimiter, const LabelObject* objects,
                      const std::vector<int>& inputs, int print_mode, std::vector<Record>& records) {
  Result<std::string> bytes = read_file(path);
  if (!bytes) return false;
  records = parse_record_file(*bytes, delimiter, objects, inputs, print_mode);
  return true;
}

std::unique_ptr<FileRecordSource> FileRecordSource::open(const std::filesystem::path& path, char delimiter,
                                                         const LabelObject* objects, const std::vector<int>& inputs,
                                                         int print_mode) {
  // NOLINTNEXTLINE(modernize-make-unique): the constructor is private
  // A directory opens as a stream but fails its first read.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return nullptr;
  auto source = std::unique_ptr<FileRecordSource>(new FileRecordSource());
  source->in_.open(path, std::ios::binary);
  if (!source->in_) return nullptr;
  // Count the lines first, for progress; the last one may lack its line feed.
  char buffer[1 << 16];
  bool last_was_newline = true;
  // A final short block fails the read but leaves gcount above 0, so it is still counted. A file
  // whose last byte is not a line feed gains one line, and an empty file counts 0.
  while (source->in_.read(buffer, sizeof buffer) || source->in_.gcount() > 0) {
    std::streamsize n = source->in_.gcount();
    for (std::streamsize i = 0; i < n; ++i) source->lines_ += buffer[i] == '\n';
    last_was_newline = buffer[n - 1] == '\n';
  }
  if (!last_was_newline) ++source->lines_;
  // Counting reached end of file; without clearing the flags, the seek and every later read would
  // fail.
  source->in_.clear();
  source->in_.seekg(0);
  source->inputs_ = inputs.size();
  // The line read ahead fixes the layout and is the first record that take returns.
  source->read_line();
  source->layout_ = detect_record_layout(source->line_, delimiter, objects, inputs, print_mode);
  return source;
}

void FileRecordSource::read_line() {
  has_line_ = static_cast<bool>(std::getline(in_, line_));
  if (has_line_ && !line_.empty() && line_.back() == '\r') line_.pop_back();
}

Record FileRecordSource::take() {
  // The next line is read after parsing, so at_end turns true as soon as the last record is taken.
  Record record = parse_record_line(line_, layout_, inputs_);
  read_line();
  return record;
}

std::string record_line(const Record& record, char delimiter, int print_mode) {
  std::string line;
  // Example: values 'A' and 'B', Q 3, mode 0 and ';' give 'A;B;3;' followed by CR LF; C is written
  // according to print_mode, not the record.
  for (const std::string& v : record.values) line += v + delimiter;
  line += std::to_string(record.quantity) + delimiter;
  if (print_mode > 0) line += std::to_string(record.same_number) + delimiter;
  line += "\r\n";
  return line;
}

bool write_record_file(const std::filesystem::path& path, const std::vector<Record>& records, char delimiter,
                       int print_mode) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const Record& r : records) out << record_line(r, delimiter, print_mode);
  return static_cast<bool>(out.flush());
}

}  // namespace lbl
