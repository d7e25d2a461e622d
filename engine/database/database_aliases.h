#pragma once
// Database aliases of aliasprint: "dbalias.ini" in the suite directory holds
// one group per alias, [NAME] with driver= (QSQLITE or QPSQL), database=
// (for SQLite a file, relative to the suite directory), and for a server
// host=, port= and options=.

#include <filesystem>
#include <string>
#include <vector>

namespace lbl::database {

constexpr const char* kAliasFileName = "dbalias.ini";

struct DatabaseAlias {
  std::string name;
  std::string driver;    // a Qt SQL driver name
  std::string database;  // SQLite: the file, made absolute
  std::string host;
  int port = -1;  // -1: the driver's default
  std::string options;
  bool operator==(const DatabaseAlias&) const = default;
};

// The aliases of the file, sorted by name; none when the file is missing.
// A relative SQLite database is taken from suite_directory.
std::vector<DatabaseAlias> read_aliases(const std::filesystem::path& alias_file,
                                        const std::filesystem::path& suite_directory);

// The alias of that name, or nullptr.
const DatabaseAlias* find_alias(const std::vector<DatabaseAlias>& aliases, std::string_view name);

}  // namespace lbl::database
