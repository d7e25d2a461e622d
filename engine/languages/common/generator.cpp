/*
 * Caches printer-type configuration values for a job and runs the default pass. type_value looks
 * in the cache by section start, item and key before reading the configuration. send_pass runs
 * begin_job only on a job's first pass, then graphics, label and print in that order.
 */
#include "languages/common/generator.h"

#include "text/text_util.h"

namespace lbl {

std::string GeneratorContext::type_value(std::string_view key, int item) const {
  const int first = type_first();
  for (const TypeValue& known : type_values)
    if (known.first == first && known.item == item && known.key == key) return known.value;
  std::string value = trim_right(config.value(first, type_last(), key, item));
  // Bounded: a generator asks for a few dozen values at most.
  constexpr std::size_t kMostKept = 512;
  // Once 512 entries are kept, values are still returned but no longer cached.
  if (type_values.size() < kMostKept) type_values.push_back({first, item, std::string(key), value});
  return value;
}

void Generator::send_pass(GeneratorContext& context, const PassRequest& pass) {
  if (pass.job_start) begin_job(context);
  store_graphics(context, pass.job_start);
  emit_label(context);
  emit_print(context, pass.quantity, pass.copies);
}

}  // namespace lbl
