#pragma once
// The configuration as shipped, compiled from config/ once per test program,
// for the tests of every printer language; and the source itself, for tests
// that change a copy.

#include <gtest/gtest.h>

#include <string>

#include "config/config_source.h"
#include "config/keyed_record_file.h"

namespace lbl::test {

inline ConfigSource shipped_config_source() {
  Result<ConfigSource> source = read_config_source(std::string(SOURCE_DIR) + "/config");
  if (!source) ADD_FAILURE() << source.failure().reason;
  return source ? *source : ConfigSource{};
}

inline KeyedRecordFile compile(const ConfigSource& source) {
  Result<std::string> bytes = compile_config(source);
  if (!bytes) ADD_FAILURE() << bytes.failure().reason;
  return KeyedRecordFile::from_bytes(bytes ? *bytes : std::string());
}

inline const KeyedRecordFile& shipped_config() {
  static const KeyedRecordFile config = compile(shipped_config_source());
  return config;
}

}  // namespace lbl::test
