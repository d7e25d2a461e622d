#include "languages/common/generator.h"

#include "text/text_util.h"

namespace lbl {

std::string GeneratorContext::type_value(std::string_view key, int item) const {
  return trim_right(config.value(type_first(), type_last(), key, item));
}

void Generator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  if (pass.job_start) begin_job(context);
  store_graphics(context, pass.job_start);
  emit_label(context);
  emit_print(context, pass.quantity, pass.copies);
}

}  // namespace lbl
