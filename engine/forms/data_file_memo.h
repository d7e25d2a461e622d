#pragma once
// The text file that a PDF417 symbol or a text block takes its data from, as
// their dialogs show and edit it. The name box names the file (a relative
// name is taken in the program directory, as the renderer takes it); the memo
// shows the file's text, or a placeholder when there is no such file. The
// user's edits reach the file only when saved, and a save never loses the
// file's old content: the new text is written beside it and renamed over it.
//
// Texts are Big5 bytes. The memo holds lines separated by "\n"; a save writes
// the line end the file had ("\r\n" for a new file).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace lbl {

// What the memo shows when the named file does not exist.
inline constexpr std::string_view kPdf417NoFileText = "NULL FILE";
inline constexpr std::string_view kTextBlockNoFileText = "NO DATA FOUND!PLEASE CHECK!";

// The longest file the memo shows whole; a longer one is shown cut and
// cannot be edited.
inline constexpr std::size_t kMemoFileBytes = 1024 * 1024;

class DataFileMemo {
 public:
  enum class State {
    kFound,       // the file's text
    kMissing,     // no such file (or no name): the placeholder, editable
    kUnreadable,  // a directory, a device or a file that cannot be read: the placeholder, read only
    kTooLarge,    // the file's beginning, read only
  };

  DataFileMemo(std::filesystem::path directory, std::string placeholder);

  // Loads the file a name names (Big5); the memo is then unmodified.
  void load(std::string_view big5_name);
  // Loads the same name again.
  void reload() { load(name_); }

  const std::string& name() const { return name_; }
  std::filesystem::path path() const;
  State state() const { return state_; }
  bool editable() const { return state_ == State::kFound || state_ == State::kMissing; }

  const std::string& text() const { return text_; }
  bool modified() const { return modified_; }
  // The user's text; marks the memo modified.
  void edit(std::string_view text);

  // Writes the memo to the named file and marks it unmodified. Failures:
  // kMsgNoFileName without a name, kMsgFileNotWritten (with the path and
  // the system's reason) when the memo cannot be edited or the write fails;
  // the file then keeps its old content and the memo its text.
  Status save();

 private:
  std::filesystem::path directory_;
  std::string placeholder_;
  std::string name_;
  std::string text_;
  std::string line_end_ = "\r\n";
  State state_ = State::kMissing;
  bool modified_ = false;
};

}  // namespace lbl
