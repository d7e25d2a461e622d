#pragma once
// ODBC connection strings as linkprint's data-link dialog builds them:
// "DRIVER={SQLite3};DATABASE=/data/sample.db;UID=ann;PWD=x". A value that
// holds ";", "{", "}" or "=", or starts or ends with a blank, is enclosed in
// braces with every "}" doubled, so that the driver manager reads it back
// whole. Texts are Big5 byte strings, as in the job file.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lbl::database {

// What the dialog edits; other attributes of a stored string are kept in
// their order and written back after these.
struct ConnectionStringParts {
  std::string driver;
  std::string database;
  std::string server;
  std::string user;
  std::string password;
  std::vector<std::pair<std::string, std::string>> others;
  bool operator==(const ConnectionStringParts&) const = default;
};

// One attribute value as it stands in a connection string.
std::string odbc_value(std::string_view value);

// The attributes that are not empty, in the order DRIVER, SERVER, DATABASE,
// UID, PWD, then the others; the driver's name always in braces.
std::string build_connection_string(const ConnectionStringParts& parts);

// Reads a stored string back (attribute names in any case; braced values
// with "}}" for "}"). A damaged string gives what could be read.
ConnectionStringParts parse_connection_string(std::string_view text);

// The string as it may be shown on screen: a password replaced by "****".
std::string connection_string_for_display(std::string_view text);

// The ODBC drivers registered with the driver manager, in its order.
std::vector<std::string> installed_odbc_drivers();

}  // namespace lbl::database
