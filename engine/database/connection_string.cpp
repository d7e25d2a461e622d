/*
 * Builds and parses ODBC connection strings for a dialog that edits driver, server, database, user
 * and password while keeping any other attributes. parse_connection_string splits a text into
 * ConnectionStringParts and build_connection_string writes them back in fixed order, bracing
 * values as needed; connection_string_for_display uses that round trip to mask the password.
 * installed_odbc_drivers lists what the driver manager reports.
 */
#include "database/connection_string.h"

#include <odbcinst.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace lbl::database {

namespace {

bool needs_braces(std::string_view value) {
  if (value.empty()) return false;
  // An empty value stays bare; a leading or trailing blank needs braces because unbraced values
  // are trimmed when parsed.
  if (value.front() == ' ' || value.back() == ' ') return true;
  return value.find_first_of(";{}=") != std::string_view::npos;
}

std::string braced(std::string_view value) {
  std::string text = "{";
  for (char c : value) {
    text += c;
    // Each "}" is doubled, so "a}b" becomes "{a}}b}".
    if (c == '}') text += '}';
  }
  return text + '}';
}

std::string upper(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return result;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void append(std::string& text, std::string_view key, const std::string& value) {
  if (!text.empty()) text += ';';
  text.append(key);
  text += '=';
  text += value;
}

}  // namespace

std::string odbc_value(std::string_view value) { return needs_braces(value) ? braced(value) : std::string(value); }

std::string build_connection_string(const ConnectionStringParts& parts) {
  std::string text;
  // The driver name is braced even when it holds no special character.
  if (!parts.driver.empty()) append(text, "DRIVER", braced(parts.driver));
  const std::array<std::pair<std::string_view, const std::string*>, 4> named{{
      {"SERVER", &parts.server},
      {"DATABASE", &parts.database},
      {"UID", &parts.user},
      {"PWD", &parts.password},
  }};
  for (const auto& [key, value] : named)
    if (!value->empty()) append(text, key, odbc_value(*value));
  for (const auto& [key, value] : parts.others)
    if (!key.empty()) append(text, key, odbc_value(value));
  return text;
}

ConnectionStringParts parse_connection_string(std::string_view text) {
  ConnectionStringParts parts;
  std::vector<std::string> seen;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t equals = text.find_first_of("=;", at);
    // A stretch with no "=" before the next ";", such as "x" in "x;UID=a", is skipped whole.
    if (equals == std::string_view::npos || text[equals] == ';') {
      // A word without "=": nothing to keep.
      at = equals == std::string_view::npos ? text.size() : equals + 1;
      continue;
    }
    const std::string_view key = trimmed(text.substr(at, equals - at));
    at = equals + 1;
    while (at < text.size() && text[at] == ' ') ++at;
    std::string value;
    if (at < text.size() && text[at] == '{') {
      ++at;
      while (at < text.size()) {
        if (text[at] == '}') {
          // Inside braces "}}" stands for one "}" and a single "}" ends the value; with no closing
          // brace the value runs to the end of the text.
          if (at + 1 < text.size() && text[at + 1] == '}') {
            value += '}';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        value += text[at++];
      }
      // Whatever follows the closing brace up to the next ";" is not part of the value.
      const std::size_t end = text.find(';', at);
      at = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      const std::size_t end = text.find(';', at);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end;
      value = std::string(trimmed(text.substr(at, stop - at)));
      at = end == std::string_view::npos ? text.size() : end + 1;
    }
    // Checked only after the value is read, so at has already moved past this attribute.
    if (key.empty()) continue;
    // Names compare case-insensitively, but an unknown attribute keeps its own spelling in others.
    const std::string name = upper(key);
    // The first of repeated attributes counts, as with the driver manager.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    if (name == "DRIVER")
      parts.driver = value;
    else if (name == "DATABASE")
      parts.database = value;
    else if (name == "SERVER")
      parts.server = value;
    else if (name == "UID")
      parts.user = value;
    else if (name == "PWD")
      parts.password = value;
    else
      parts.others.emplace_back(std::string(key), value);
  }
  return parts;
}

std::string connection_string_for_display(std::string_view text) {
  ConnectionStringParts parts = parse_connection_string(text);
  // The text goes through parse and build, so what is shown may differ from the stored string in
  // order, case of names and bracing.
  if (!parts.password.empty()) parts.password = "****";
  return build_connection_string(parts);
}

std::vector<std::string> installed_odbc_drivers() {
  std::vector<std::string> drivers;
  std::array<char, 16384> buffer{};
  WORD used = 0;
  // One byte less than the buffer is offered, so the scan below may read index length and still
  // stay inside the zeroed buffer.
  if (!SQLGetInstalledDrivers(buffer.data(), static_cast<WORD>(buffer.size() - 1), &used)) return drivers;
  // Names separated by NUL bytes, the list ended by an empty name.
  const std::size_t length = std::min<std::size_t>(used, buffer.size() - 1);
  std::size_t start = 0;
  // Example: "A\0B\0\0" yields "A" and "B"; the second NUL in a row gives an empty name at i ==
  // start and ends the list.
  for (std::size_t i = 0; i <= length; ++i) {
    if (buffer[i] != '\0') continue;
    if (i == start) break;
    drivers.emplace_back(buffer.data() + start, i - start);
    start = i + 1;
  }
  return drivers;
}

}  // namespace lbl::database
