/*
 * Holds the barcode dialog's rules over one object that is edited in place. The constructor loads
 * the symbology names, then applies the symbology's geometry and the human-readable rules;
 * choose_symbology applies them again after each change. The enabled flags it sets gate set_gap,
 * set_guard and set_position. confirm checks the box texts on OK, and write_back moves them into
 * the object on every close.
 */
#include "forms/barcode_form.h"

#include <algorithm>

#include "forms/config_lists.h"
#include "forms/font_choice.h"
#include "text/text_util.h"
#include "values/barcode_rules.h"
#include "values/edit_mask.h"
#include "values/field_values.h"

namespace lbl {

namespace {

// Codes (list index + 3) with their own rules in this dialog.
constexpr int kFirstConversionCode = 18;  // Code 128, conversion text optional
// Code 19 cannot pass OK with an empty conversion text; code 18 can.
constexpr int kRequiredConversionCode = 19;
constexpr int kPostalCodeA = 24;
constexpr int kPostalCodeB = 26;
// The fixed guard-bar extension of the postal codes.
constexpr int kPostalGuard = 6;
// The height list of the linear symbologies: 20 to 580 in steps of 20.
constexpr int kHeightListStart = 20;
// The height list is exclusive of this limit, so its last item is 580.
constexpr int kHeightListLimit = 600;
constexpr int kHeightListStep = 20;
// The preview's bars.
constexpr int kPreviewHeight = 50;

// The four bar measures the postal presets fix, with a test that an object holds them and a way to
// put them on it.
struct Geometry {
  int height, gap, wide, narrow;
  bool held_by(const LabelObject& o) const {
    return o.height == height && o.gap == gap && o.width == wide && o.narrow == narrow;
  }
  void apply(LabelObject& o) const {
    o.height = height;
    o.gap = gap;
    o.width = wide;
    o.narrow = narrow;
  }
};
constexpr Geometry kPostal203{25, 10, 4, 10};
constexpr Geometry kPostal300{38, 15, 6, 14};
// Presets a linear symbology must not keep after it leaves a postal code.
constexpr Geometry kPostalPresets[] = {kPostal300, kPostal203, {25, 11, 4, 11}};
constexpr Geometry kLinearDefault{60, 1, 2, 2};

bool is_conversion_code(int code) { return code == kFirstConversionCode || code == kRequiredConversionCode; }

}  // namespace

BarRatio parse_bar_ratio(std::string_view text) {
  BarRatio ratio;
  const std::size_t colon = text.find(':');
  // Worked examples: "12:3" gives 12 and 3, "5" gives 5 and 0, and "200:1" gives 99 and 1.
  ratio.wide = std::clamp(parse_int(text.substr(0, colon)), 0, kMaxRatioPart);
  ratio.narrow = colon == std::string_view::npos ? 0 : std::clamp(parse_int(text.substr(colon + 1)), 0, kMaxRatioPart);
  return ratio;
}

std::string bar_ratio_text(int wide, int narrow) { return std::to_string(wide) + ":" + std::to_string(narrow); }

// The names are loaded first because symbology() bounds its index by their count. Symbology rules
// then run before the readable rules, since both read type values through symbology().
BarcodeForm::BarcodeForm(LabelObject& object, const KeyedRecordFile& config, int resolution, int type)
    : object_(object),
      config_(config),
      resolution_(resolution),
      type_(type),
      serial_(object, config, type, kBarcodeStepMinimum, kBarcodeStepMaximum, false) {
  for (const std::string& name : config.values(kGlobalFirst, kGlobalLast, "CODE", true))
    symbology_names_.push_back(trim_right(name));
  apply_symbology();
  object_.gap = std::clamp(object_.gap, 0, kMaxBarGap);
  apply_readable();
}

int BarcodeForm::symbology() const {
  // The index counts from kFirstBarcodeType and is bounded by the smaller of kBarcodeTypeCount and
  // the number of names loaded.
  const int index = object_.font - kFirstBarcodeType;
  const int count = std::min<int>(kBarcodeTypeCount, static_cast<int>(symbology_names_.size()));
  return index >= 0 && index < count ? index : -1;
}

bool BarcodeForm::fixed_geometry() const { return object_.font == kPostalCodeA || object_.font == kPostalCodeB; }
bool BarcodeForm::conversion_shown() const { return is_conversion_code(object_.font); }

std::string BarcodeForm::conversion_text() const { return std::string(field_text(object_.template_)); }

void BarcodeForm::set_conversion_text(std::string_view text) {
  set_field(object_.template_, cut_to_bytes(text, kConversionTextBytes));
}

void BarcodeForm::choose_symbology(int index) {
  const int count = std::min<int>(kBarcodeTypeCount, static_cast<int>(symbology_names_.size()));
  if (index < 0 || index >= count) return;
  const int code = index + kFirstBarcodeType;
  // The conversion text lives in template_, so leaving code 18 or 19 for another code clears it.
  if (is_conversion_code(object_.font) && code != object_.font) set_field(object_.template_, "");
  object_.font = code;
  apply_symbology();
  apply_readable();
}

std::string BarcodeForm::type_value(std::string_view key) const {
  // An object whose code is outside the list reads the values at index 0.
  return type_item(config_, type_, key, std::max(symbology(), 0));
}

bool BarcodeForm::single_width() const {
  return global_item(config_, "Rate", std::max(symbology(), 0)).starts_with('0');
}

void BarcodeForm::apply_symbology() {
  if (fixed_geometry()) {
    ratio_items_.clear();
    height_items_.clear();
    gap_enabled_ = false;
    guard_enabled_ = false;
    object_.guard = kPostalGuard;
    // Resolutions 203, 400 and 406 take the 203 preset, and 300 its own; any other resolution
    // keeps the object's measures.
    if (resolution_ == 203 || resolution_ == 400 || resolution_ == 406) kPostal203.apply(object_);
    if (resolution_ == 300) kPostal300.apply(object_);
    return;
  }
  // Coming from a postal code, the object would still carry a preset. In that case the default 60
  // high, gap 1, ratio 2:2 replaces it.
  for (const Geometry& preset : kPostalPresets) {
    if (preset.held_by(object_)) {
      kLinearDefault.apply(object_);
      break;
    }
  }
  height_items_ = size_list(kHeightListStart, kHeightListLimit, kHeightListStep);
  object_.height = std::clamp(object_.height, 0, kMaxBarHeight);
  if (single_width()) {
    ratio_items_ = config_list(config_, kGlobalFirst, kGlobalLast, "RATE0");
    // A single-width symbology needs wide equal to narrow; when they differ, both become 2.
    if (object_.width != object_.narrow) object_.width = object_.narrow = 2;
  } else {
    ratio_items_ = config_list(config_, kGlobalFirst, kGlobalLast, "RATE1");
    // A wide-and-narrow symbology needs them to differ; 3:3, for example, becomes 5:2.
    if (object_.width == object_.narrow) {
      object_.width = 5;
      object_.narrow = 2;
    }
  }
  // A nonzero Angl value fixes the guard extension and locks its box; 0 leaves it editable.
  const int fixed_guard = parse_int(type_value("Angl"));
  guard_enabled_ = fixed_guard == 0;
  if (!guard_enabled_) object_.guard = std::clamp(fixed_guard, 0, kMaxGuardExtension);
  gap_enabled_ = !type_value("Bpit").starts_with('0');
}

void BarcodeForm::apply_readable() {
  // The position can be chosen only when the readable line is on and Bfont is "1". Otherwise it is
  // taken from Posit, and a chosen position outside 0 to 3 falls back to 0.
  position_enabled_ = object_.readable != 0 && type_value("Bfont") == "1";
  if (position_enabled_) {
    if (object_.readable_position < 0 || object_.readable_position > 3) object_.readable_position = 0;
  } else {
    object_.readable_position = parse_int(type_value("Posit"));
  }
}

std::string BarcodeForm::ratio_text() const { return bar_ratio_text(object_.width, object_.narrow); }

std::string BarcodeForm::height_text() const { return std::to_string(object_.height); }

void BarcodeForm::set_gap(int gap) {
  if (gap_enabled_) object_.gap = std::clamp(gap, 0, kMaxBarGap);
}

void BarcodeForm::set_guard(int guard) {
  if (guard_enabled_) object_.guard = std::clamp(guard, 0, kMaxGuardExtension);
}

void BarcodeForm::set_readable(bool on) {
  object_.readable = on ? 1 : 0;
  apply_readable();
}

void BarcodeForm::set_position(int position) {
  if (position_enabled_ && position >= 0 && position <= 3) object_.readable_position = position;
}

void BarcodeForm::set_data(std::string_view data) { set_field(object_.value, data); }

std::string BarcodeForm::composed_data() const {
  const std::string_view data = field_text(object_.value);
  // When the template does not apply, the data is used unchanged.
  if (!content_template_applies(object_)) return std::string(data);
  return apply_edit_mask(data, field_text(object_.template_), false);
}

bool BarcodeForm::check(std::string* check_text) const {
  return barcode_check(symbology(), composed_data(), check_text);
}

LabelObject BarcodeForm::preview_object() const {
  LabelObject preview = object_;
  if (!fixed_geometry()) {
    // Equal wide and narrow draw as 1:1, any other ratio as 3:1, so the preview fits its 50-unit
    // height.
    preview.width = preview.width == preview.narrow ? 1 : 3;
    preview.narrow = 1;
    preview.height = kPreviewHeight;
  }
  return preview;
}

BarcodeForm::Problem BarcodeForm::confirm(const Controls& controls) {
  if (!check(nullptr)) return Problem::kDataNotValid;
  // With serial numbers on, a step of 0 is refused.
  if (object_.serial_on != 0 && controls.step == 0) return Problem::kSerialStep;
  if (!fixed_geometry()) {
    // The ratio is checked from the box text, because the object takes that text only in
    // write_back.
    const BarRatio ratio = parse_bar_ratio(controls.ratio_text);
    if (single_width()) {
      if (ratio.wide != ratio.narrow) return Problem::kRatioNotSingleWidth;
    } else if (ratio.wide == ratio.narrow) {
      return Problem::kRatioNotWideAndNarrow;
    }
  }
  if (object_.font == kRequiredConversionCode && field_text(object_.template_).empty()) return Problem::kNoConversion;
  // The alphabet is stored only after every check has passed.
  serial_.store_alphabet(controls.alphabet_text);
  return Problem::kNone;
}

int BarcodeForm::message_number(Problem problem) {
  switch (problem) {
    case Problem::kDataNotValid: return 329;
    case Problem::kSerialStep: return 330;
    case Problem::kRatioNotSingleWidth: return 331;
    case Problem::kRatioNotWideAndNarrow: return 332;
    case Problem::kNoConversion: return 333;
    case Problem::kNone: break;
  }
  return 0;
}

void BarcodeForm::write_back(const Controls& controls) {
  // Postal codes keep their preset ratio, gap and height, and ignore the boxes.
  if (!fixed_geometry()) {
    const BarRatio ratio = parse_bar_ratio(controls.ratio_text);
    object_.width = ratio.wide;
    object_.narrow = ratio.narrow;
    set_gap(controls.gap);
    // The height text is parsed and bounded to 0..kMaxBarHeight, so "12000" is stored as 9999.
    object_.height = std::clamp(parse_int(controls.height_text), 0, kMaxBarHeight);
  }
  // The guard box is dropped while the symbology fixes the guard.
  set_guard(controls.guard);
  // The alphabet reaches the object on OK only; the rest of the serial
  // fields on every close.
  const std::string alphabet(field_text(object_.serial_alphabet));
  // The object's stored alphabet is handed back, so a cancel leaves it unchanged.
  serial_.write_back(alphabet, controls.step, controls.remove_leading_zeros, controls.selection);
}

}  // namespace lbl
