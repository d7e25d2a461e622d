/*
 * Passes the value to field_data_before with "#" as the cutting byte.
 */
#include "languages/easyplug/easyplug_field_data.h"

#include "languages/common/field_data.h"

namespace lbl {

std::string easyplug_field_data(std::string_view value) { return field_data_before(value, '#'); }

}  // namespace lbl
