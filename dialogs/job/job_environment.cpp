/*
 * By default, the FILE output question is the save-as dialog's ask_output_file.
 */
#include "dialogs/job/job_environment.h"

#include "dialogs/files/save_as_dialog.h"

namespace lbl {

JobEnvironment::JobEnvironment() : ask_output_file(lbl::ask_output_file) {}

}  // namespace lbl
