/*
 * A modify variable of zero means a dry run.
 */
#include "jobs/job.h"

#include "setup/variables.h"

namespace jobs {

bool IsDryRun() { return setup::GetVariableNumber(setup::kVarDoModify) == 0; }

}  // namespace jobs
