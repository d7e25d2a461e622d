/*
 * Points the FILE save hook at the free function, named in full because the member hides it.
 */
#include "job_environment.h"

#include "save_as_dialog.h"

namespace lbl {

JobEnvironment::JobEnvironment() : ask_output_file(lbl::ask_output_file) {}

}  // namespace lbl
