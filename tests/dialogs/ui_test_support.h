#pragma once
// Shared pieces of the window tests: the built suite's configuration and
// sample label, a channel that keeps what it is sent, and a temporary
// working directory.

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "config/keyed_record_file.h"
#include "model/label_file.h"
#include "model/label_model.h"
#include "output/job_channel.h"

namespace lbl::uitest {

inline std::filesystem::path suite_dir() { return SUITE_DIR; }

// The suite's sample label: a TSPL printer type, inputs "品名" and "條碼",
// a printer-counted serial number, FILE output.
inline std::unique_ptr<Label> sample_label() {
  auto label = std::make_unique<Label>();
  read_label_file(suite_dir() / "sample.lei", suite_dir() / "vardel.doc", suite_dir() / "BP-PRINT.LST", *label);
  return label;
}

inline std::shared_ptr<const KeyedRecordFile> suite_config() {
  return KeyedRecordFile::open(suite_dir() / "vardel.doc");
}

// Keeps every byte; a serial printer answers each status request ESC "!?"
// with the next scripted byte (0, ready, once the script is used up).
class MemoryChannel : public JobChannel {
 public:
  explicit MemoryChannel(std::string* bytes, std::deque<int>* replies = nullptr, bool* closed = nullptr)
      : bytes_(bytes), replies_(replies), closed_(closed) {}
  bool write_text(std::string_view text) override {
    if (text == "\x1B!?") {
      pending_ = replies_ && !replies_->empty() ? replies_->front() : 0;
      if (replies_ && !replies_->empty()) replies_->pop_front();
      return true;
    }
    bytes_->append(text);
    return true;
  }
  bool write_byte(std::uint8_t byte) override {
    bytes_->push_back(static_cast<char>(byte));
    return true;
  }
  int read_byte() override { return std::exchange(pending_, -1); }
  bool close() override {
    if (closed_) *closed_ = true;
    return true;
  }

 private:
  std::string* bytes_;
  std::deque<int>* replies_;
  bool* closed_;
  int pending_ = -1;
};

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The modal dialog of the given class that is open now, once it is.
template <typename Dialog>
Dialog* active_modal() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

}  // namespace lbl::uitest
