/*
 * Reports a dry run whenever variable DoModify's number is 0, also before the variable table
 * exists.
 */
#include "run_state/dry_run.h"

#include "run_state/variables.h"

namespace run_state {

bool IsDryRun() { return GetVariableNumber(kVarDoModify) == 0; }

}  // namespace run_state
