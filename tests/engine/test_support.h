#pragma once
// Shared helpers of the engine tests: temporary directories and raw
// configuration files assembled record by record from the file format.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace lbl::test {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("lbltest-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Records written in the clear, then scrambled exactly as the format says:
// odd records XOR 0x80 >> (i mod 8), even records 0x01 << (i mod 8), and
// records that are multiples of ten also 0xC0 >> (i mod 4).
class RawRecords {
 public:
  void put(int record, int column, const std::string& text) {
    std::string& r = records_[record];
    if (r.empty()) r.assign(80, ' ');
    r.replace(static_cast<std::size_t>(column), text.size(), text);
  }
  std::string bytes(int record_count = -1) const {
    int last = records_.empty() ? -1 : records_.rbegin()->first;
    int count = record_count < 0 ? last + 1 : record_count;
    std::string out;
    for (int r = 0; r < count; ++r) {
      auto it = records_.find(r);
      std::string rec = it == records_.end() ? std::string(80, ' ') : it->second;
      for (int i = 0; i < 80; ++i) {
        unsigned mask = (r % 2) ? (0x80u >> (i % 8)) : (0x01u << (i % 8));
        if (r % 10 == 0) mask ^= 0xC0u >> (i % 4);
        rec[static_cast<std::size_t>(i)] =
            static_cast<char>(static_cast<unsigned char>(rec[static_cast<std::size_t>(i)]) ^ mask);
      }
      out += rec;
    }
    return out;
  }

 private:
  std::map<int, std::string> records_;
};

// A small main configuration file: two printer types "TSPL 203" and
// "ZPL 203" (MACH at record 31), WORDS at record 40.
inline std::string small_config(char words = '0') {
  RawRecords raw;
  raw.put(0, 0, "MACH=31,0,2,10;");
  raw.put(0, 20, "WORDS=40,0,1,1;");
  raw.put(0, 40, "DOT=31,10,2,3;");
  raw.put(31, 0, "TSPL 203  203");
  raw.put(32, 0, "ZPL 203   203");
  raw.put(40, 0, std::string(1, words));
  return raw.bytes(41);
}

// A model list text in whole scrambled records.
inline std::string model_list(const std::string& text) {
  RawRecords raw;
  for (std::size_t i = 0; i * 80 < text.size(); ++i) raw.put(static_cast<int>(i), 0, text.substr(i * 80, 80));
  return raw.bytes();
}

}  // namespace lbl::test
