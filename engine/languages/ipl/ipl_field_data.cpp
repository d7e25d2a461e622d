/*
 * Wraps field_data_before with ';', the end of an IPL parameter.
 */
#include "languages/ipl/ipl_field_data.h"

#include "languages/common/field_data.h"

namespace lbl {

std::string ipl_field_data(std::string_view value) { return field_data_before(value, ';'); }

}  // namespace lbl
