// lbl show: the label model as JSON, strings converted from Big5 to UTF-8.

#include <cstdio>

#include "text/big5.h"
#include "text/text_util.h"
#include "tools/lbl/commands.h"
#include "tools/lbl/json_writer.h"
#include "tools/lbl/label_loading.h"

namespace lbl::tool {

namespace {

// N is taken from the array type, so any fixed-size char field of the header or an object can be
// passed as it stands; field_text gives its text, which is then converted from Big5.
template <std::size_t N>
std::string utf8(const char (&field)[N]) {
  return big5_to_utf8(field_text(field));
}

// The header as the runners hold it, except for the name: shown here is the
// name stored in the file, which the runners replace by the label path.
void write_header(JsonWriter& json, const LabelHeader& h, const std::string& stored_name) {
  json.begin_object();
  json.key("printer_type");
  json.value(h.printer_type);
  json.key("width");
  json.value(h.width);
  json.key("height");
  json.value(h.height);
  json.key("gap");
  json.value(h.gap);
  json.key("direction");
  json.value(h.direction);
  json.key("port");
  json.value(h.port);
  json.key("delimiter");
  json.value(h.delimiter);
  json.key("blank_label");
  json.value(h.blank_label);
  json.key("reverse_page");
  json.value(h.reverse_page);
  json.key("settings");
  json.begin_array();
  // Every entry of settings is written, in stored order, as a plain number.
  for (int s : h.settings) json.value(s);
  json.end_array();
  json.key("model");
  // model is a fixed char array and goes through utf8, while the stored name is already a
  // std::string and goes straight to big5_to_utf8.
  json.value(utf8(h.model));
  json.key("name");
  json.value(big5_to_utf8(stored_name));
  json.end_object();
}

// One JSON object per label object: all numeric fields first, then the text fields, then the link
// items.
void write_object(JsonWriter& json, const LabelObject& o) {
  // Key order in the output is the order of this table, so a numeric field is added to or moved in
  // the JSON by editing this list alone.
  const std::pair<const char*, int> numbers[] = {{"link", o.link},
                                                 {"kind", o.kind},
                                                 {"font", o.font},
                                                 {"width", o.width},
                                                 {"height", o.height},
                                                 {"x", o.x},
                                                 {"y", o.y},
                                                 {"rotation", o.rotation},
                                                 {"reverse", o.reverse},
                                                 {"data_kind", o.data_kind},
                                                 {"gap", o.gap},
                                                 {"line_spacing", o.line_spacing},
                                                 {"x_end", o.x_end},
                                                 {"y_end", o.y_end},
                                                 {"narrow", o.narrow},
                                                 {"guard", o.guard},
                                                 {"readable", o.readable},
                                                 {"readable_position", o.readable_position},
                                                 {"bold", o.bold},
                                                 {"length_rule", o.length_rule},
                                                 {"length", o.length},
                                                 {"serial_on", o.serial_on},
                                                 {"serial_step", o.serial_step},
                                                 {"window_start", o.window_start},
                                                 {"window_length", o.window_length},
                                                 {"link_start", o.link_start},
                                                 {"link_position", o.link_position},
                                                 {"link_length", o.link_length},
                                                 {"zero_suppression", o.zero_suppression},
                                                 {"date_time", o.date_time},
                                                 {"centred", o.centred},
                                                 {"centring_width", o.centring_width}};
  json.begin_object();
  for (const auto& [name, v] : numbers) {
    json.key(name);
    json.value(v);
  }
  json.key("value");
  json.value(utf8(o.value));
  json.key("serial_alphabet");
  json.value(utf8(o.serial_alphabet));
  json.key("template");
  json.value(utf8(o.template_));
  json.key("font_name");
  json.value(utf8(o.font_name));
  json.key("field_name");
  json.value(utf8(o.field_name));
  json.key("items");
  json.begin_array();
  // Stops at kMaxLinkItems even when item_count is larger, so a count read from the file cannot
  // index past items; a count of zero or below gives an empty array. Each item is a bare
  // three-element array [source, start, count] with no keys.
  for (int i = 0; i < o.item_count && i < kMaxLinkItems; ++i) {
    json.begin_array();
    json.value(o.items[i].source);
    json.value(o.items[i].start);
    json.value(o.items[i].count);
    json.end_array();
  }
  json.end_array();
  json.end_object();
}

}  // namespace

// Accepts only --suite and exactly one LABEL. Bad arguments return what usage returns, and a label
// that fails to load returns 1. On success it prints one JSON object with header, layout and
// objects, then returns 0.
int show_command(const Args& args, const std::filesystem::path& default_suite) {
  std::string problem;
  std::optional<CommandLine> line = CommandLine::parse(args, {"suite"}, &problem);
  if (!line) return usage("show", problem);
  if (line->positional.size() != 1) return usage("show", "show takes one LABEL");
  const std::filesystem::path suite = line->suite(default_suite);
  const std::string& label_path = line->positional[0];

  LoadedLabel loaded;
  // On failure nothing reaches stdout, since the JSON is only built after loading succeeds.
  if (!load_label(label_path, suite, loaded)) return 1;
  const Label* label = loaded.label.get();
  const std::string& stored_name = loaded.stored_name;

  JsonWriter json;
  json.begin_object();
  json.key("header");
  write_header(json, label->header, stored_name);
  json.key("layout");
  json.begin_array();
  // Layout values are written as they are held, with no keys.
  for (int v : label->layout.values) json.value(v);
  json.end_array();
  json.key("objects");
  json.begin_array();
  // Only the first label->count entries of objects are written.
  for (int i = 0; i < label->count; ++i) write_object(json, label->objects[i]);
  json.end_array();
  json.end_object();
  // The whole document is built in memory and written in one go, followed by a newline.
  std::string out = json.take();
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace lbl::tool
