/*
 * Computes the value each label object holds for a record and the text that is finally printed
 * from it. store_record_values and refresh_dates fill values from the record and the clock.
 * resolve_links copies pieces of other objects' values in object order, so it reads each source as
 * it stands at that moment. prepare_value then shapes a value without changing the object. Every
 * store goes through set_value, which reports values too long for the field.
 */
#include "values/field_values.h"

#include <algorithm>

#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/edit_mask.h"

namespace lbl {

bool set_value(LabelObject& object, std::string_view value) {
  set_field(object.value, value);
  // The result is judged on the input, not on what was stored: a value longer than the field or
  // holding a NUL counts as cut.
  return value.size() <= kMaxValueBytes && value.find('\0') == std::string_view::npos;
}

// Values past the number of inputs are ignored.
int store_record_values(LabelObject* objects, const std::vector<int>& inputs, const std::vector<std::string>& values) {
  int cut = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    std::string_view v = i < values.size() ? std::string_view(values[i]) : std::string_view();
    if (!set_value(objects[inputs[i]], v)) ++cut;
  }
  return cut;
}

void refresh_dates(LabelObject* objects, int count, const LocalTime& now) {
  for (int i = 0; i < count; ++i)
    if (objects[i].date_time == 1) set_value(objects[i], format_date_time(field_text(objects[i].template_), now));
}

void resolve_links(LabelObject* objects, int count) {
  // The buffer is twice the field, so a long composition is built first and cut only when
  // set_value stores it.
  char buffer[sizeof(LabelObject::value) * 2];
  for (int i = 0; i < count; ++i) {
    LabelObject& o = objects[i];
    if (!o.is_coded_value() || o.is(ObjectKind::Pdf417) || o.link == kNoLink) continue;
    if (o.link == kMultiLink) {
      std::size_t n = 0;
      // The item count is clamped so that a bad count never reads past items.
      int items = std::clamp(o.item_count, 0, kMaxLinkItems);
      for (int k = 0; k < items; ++k) {
        const LinkItem& item = o.items[k];
        std::string_view source =
            (item.source >= 0 && item.source < count) ? field_text(objects[item.source].value) : std::string_view();
        std::size_t start = static_cast<std::size_t>(std::max<int>(0, item.start));
        // Each item takes count characters from start, and positions past the source's end become
        // blanks. A source outside the label reads as empty, so its item is all blanks.
        for (int c = 0; c < item.count && n < sizeof buffer; ++c, ++n)
          buffer[n] =
              start + static_cast<std::size_t>(c) < source.size() ? source[start + static_cast<std::size_t>(c)] : ' ';
      }
      set_value(o, std::string_view(buffer, n));
      continue;
    }
    if (o.link < 0 || o.link >= count) continue;
    const LabelObject& from = objects[o.link];
    std::string_view source = field_text(from.value);
    std::string value(field_text(o.value));
    if (o.link_start >= 0 && static_cast<std::size_t>(o.link_start) < source.size()) {
      copy_window(source, value, o.link_start, o.link_position, std::min<int>(o.link_length, kMaxValueBytes));
    } else {
      // A start beyond the source gives link_length blanks instead of copied text.
      value.assign(static_cast<std::size_t>(std::clamp<int>(o.link_length, 0, kMaxValueBytes)), ' ');
    }
    // A whole-value link to a barcode gets the source's check characters appended, found from its
    // font as a list index.
    if (from.kind == static_cast<int>(ObjectKind::Barcode) && o.link_length == 0)
      value += check_digit(from.font - kFirstBarcodeType, source);
    set_value(o, value);
  }
}

bool content_template_applies(const LabelObject& o) {
  const bool shaped = o.is(ObjectKind::PrinterText) || (o.is(ObjectKind::Barcode) && o.font != 18 && o.font != 19);
  return shaped && o.date_time == 0 && o.template_[0] != '\0';
}

void prepare_value(const LabelObject& o, std::string& out) {
  out.assign(field_text(o.value));

  if (o.zero_suppression == 1 && o.is_coded_value()) {
    std::size_t start = 0, length = out.size();
    if (o.window_length > 0) {
      start = static_cast<std::size_t>(std::max(0, o.window_start));
      length = static_cast<std::size_t>(o.window_length);
    }
    std::size_t end = std::min(out.size(), start + length);
    // i + 1 < end keeps the window's last character, so "000" becomes "  0" and not all blanks.
    for (std::size_t i = start; i + 1 < end && out[i] == '0'; ++i) out[i] = ' ';
  }

  if (content_template_applies(o)) out = apply_edit_mask(out, field_text(o.template_), false);

  if (o.length_rule == 1 && o.length > 0 && o.is_coded_value() && !o.is(ObjectKind::Pdf417)) {
    std::size_t length = static_cast<std::size_t>(o.length);
    if (out.size() > length) {
      // Never half a two-byte character: a blank takes its place.
      std::size_t kept = cut_to_bytes(out, length).size();
      out.resize(kept);
    }
    out.resize(length, ' ');
  }

  // length is a bit set here. Bit 1 removes leading blanks, bit 2 removes all blanks and bit 4
  // removes trailing blanks. Length 5 turns "  ab c " into "ab c".
  if (o.length_rule == 2 && o.length > 0 && o.is_coded_value() && !o.is(ObjectKind::Pdf417)) {
    if (o.length & 1)
      out.erase(0, out.find_first_not_of(' ') == std::string::npos ? out.size() : out.find_first_not_of(' '));
    if (o.length & 2) out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    // For an all-blank value, find_last_not_of gives npos, and npos + 1 is 0, so everything is
    // erased.
    if (o.length & 4) out.erase(out.find_last_not_of(' ') + 1);
  }
}

std::string prepare_value(const LabelObject& object) {
  std::string out;
  prepare_value(object, out);
  return out;
}

}  // namespace lbl
