/*
 * Shows and saves the text of a data file for the dialogs. load resets all state to the
 * placeholder and then, for a regular file, reads at most kMemoFileBytes with line ends folded to
 * "\n". It records the line end the file used. save writes the text back with that line end and
 * clears the modified flag.
 */
#include "forms/data_file_memo.h"

#include <system_error>

#include "base/file_io.h"
#include "files/file_names.h"
#include "i18n/string_ids.h"
#include "text/text_util.h"

namespace lbl {

namespace {

// The text with every "\r\n" as "\n"; the line end the text used.
std::string without_carriage_returns(std::string_view bytes, std::string& line_end) {
  std::string text;
  text.reserve(bytes.size());
  bool crlf = false, lf = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Each "\r\n" pair is folded to "\n" by dropping the "\r".
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      crlf = true;
      continue;
    }
    // A "\n" with no "\r" before it marks the file as using lone line feeds.
    if (bytes[i] == '\n' && !(i > 0 && bytes[i - 1] == '\r')) lf = true;
    text += bytes[i];
  }
  // Any "\r\n", or no line end at all, gives "\r\n"; only lone "\n" gives "\n". A mixed file is
  // saved with "\r\n" throughout.
  line_end = crlf || !lf ? "\r\n" : "\n";
  return text;
}

std::string with_line_ends(std::string_view text, std::string_view line_end) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n')
      bytes += line_end;
    else
      bytes += c;
  }
  return bytes;
}

}  // namespace

DataFileMemo::DataFileMemo(std::filesystem::path directory, std::string placeholder)
    : directory_(std::move(directory)), placeholder_(std::move(placeholder)) {
  text_ = placeholder_;
}

std::filesystem::path DataFileMemo::path() const { return data_file_path(directory_, name_); }

void DataFileMemo::load(std::string_view big5_name) {
  name_ = std::string(big5_name);
  modified_ = false;
  // Every field is reset first, so each early return below leaves the placeholder shown and
  // nothing modified.
  line_end_ = "\r\n";
  text_ = placeholder_;
  state_ = State::kMissing;
  if (trim_right(trim_left(name_)).empty()) return;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path(), ec);
  // A missing file stays kMissing, so the memo shows the placeholder and can still be saved to
  // create the file.
  if (status.type() == std::filesystem::file_type::not_found) return;
  // Only plain files are read: a pipe or a device named by mistake must not
  // hang the dialog or be written over.
  if (ec || status.type() != std::filesystem::file_type::regular) {
    state_ = State::kUnreadable;
    return;
  }
  // One byte past the limit is read to tell a file of exactly kMemoFileBytes from a larger one.
  Result<std::string> bytes = read_file(path(), kMemoFileBytes + 1);
  if (!bytes) {
    state_ = State::kUnreadable;
    return;
  }
  state_ = State::kFound;
  if (bytes->size() > kMemoFileBytes) {
    // The cut falls on a character boundary, so a Big5 pair is never split.
    bytes->resize(cut_to_bytes(*bytes, kMemoFileBytes).size());
    state_ = State::kTooLarge;
  }
  text_ = without_carriage_returns(*bytes, line_end_);
}

void DataFileMemo::edit(std::string_view text) {
  text_ = std::string(text);
  modified_ = true;
}

Status DataFileMemo::save() {
  if (trim_right(trim_left(name_)).empty()) return Failure{kMsgNoFileName, {}, {}};
  const std::filesystem::path target = path();
  // Saving is refused whenever editable() is false.
  if (!editable()) return Failure{kMsgFileNotWritten, target.string(), "the file cannot be edited here"};
  Status written = save_file(target, with_line_ends(text_, line_end_));
  if (!written) return Failure{kMsgFileNotWritten, target.string(), written.failure().reason};
  // After a write, the memo counts as found and unmodified, so closing does not ask again.
  state_ = State::kFound;
  modified_ = false;
  return done();
}

}  // namespace lbl
