#pragma once
// The value of every label object for a record: record values, dates, links
// and the rules that shape a value just before it is printed.

#include <string>
#include <string_view>
#include <vector>

#include "model/label_model.h"
#include "values/date_time.h"

namespace lbl {

// Longest value an object holds (its field less the terminating NUL). Longer
// composed values are cut here on a character boundary; the functions that
// store values report when they had to cut.
constexpr std::size_t kMaxValueBytes = sizeof(LabelObject::value) - 1;

// Stores a value into the object; false when it had to be cut.
bool set_value(LabelObject& object, std::string_view value);

// The record's values into the input objects, in input order; missing values
// are empty. Returns the number of values that had to be cut.
int store_record_values(LabelObject* objects, const std::vector<int>& inputs, const std::vector<std::string>& values);

// Every date/time object gets its format applied to the time.
void refresh_dates(LabelObject* objects, int count, const LocalTime& now);

// Copies linked pieces of values into the objects that link to them, in
// object order. A link to an object outside the label is not followed: a
// single link leaves the value as it is, a link item gives blanks of its
// length.
void resolve_links(LabelObject* objects, int count);

// Whether the object's content template shapes its value: printer-font texts
// and barcodes other than codes 18 and 19 (whose template field holds the
// Code 128 conversion text), with a template, not printing a date or time.
bool content_template_applies(const LabelObject& object);

// The value as printed: zero suppression, content template, fixed length,
// blank removal. out is reused so that the per-label path allocates nothing.
void prepare_value(const LabelObject& object, std::string& out);
std::string prepare_value(const LabelObject& object);

}  // namespace lbl
