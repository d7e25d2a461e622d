/*
 * Builds JSON text by appending to one string. Commas come from two flags: separate runs before
 * every key, value and opening bracket. Nothing checks nesting, so callers must pair begin and end
 * calls and follow each key with one value. take moves the text out, so one writer serves one
 * document.
 */
#pragma once
// A small JSON writer that keeps keys in the order they are written.

#include <charconv>
#include <string>
#include <string_view>

namespace lbl::tool {

class JsonWriter {
 public:
  std::string take() { return std::move(out_); }

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  void key(std::string_view name) {
    separate();
    string_literal(name);
    out_ += ':';
    after_key_ = true;
  }
  void value(int v) { value(static_cast<long long>(v)); }
  void value(long long v) {
    separate();
    out_ += std::to_string(v);
  }
  void value(float v) {
    separate();
    char buffer[32];
    // to_chars writes the shortest form that reads back as the same float.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, result.ptr);
  }
  void value(std::string_view utf8) {
    separate();
    string_literal(utf8);
  }

 private:
  void open(char c) {
    separate();
    out_ += c;
    first_ = true;
  }
  void close(char c) {
    out_ += c;
    // A closed container counts as a written value, so its next sibling gets a comma.
    first_ = false;
  }
  // For begin_object, key "a", value 1, key "b", the output is {"a":1,"b": because the first key
  // follows "{" and the value follows a key.
  void separate() {
    if (after_key_) {
      after_key_ = false;
      return;
    }
    if (!first_ && !out_.empty()) out_ += ',';
    first_ = false;
  }
  void string_literal(std::string_view s) {
    out_ += '"';
    for (unsigned char c : s) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
          if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out_ += buffer;
          } else {
            out_ += static_cast<char>(c);
          }
      }
    }
    out_ += '"';
  }

  std::string out_;
  bool first_ = true;
  bool after_key_ = false;
};

}  // namespace lbl::tool
