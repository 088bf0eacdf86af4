// The register-service and codec jobs take the copy job's journal bits:
// either of them asks for a journal record of what the job made.
#pragma once

#include "jobs/copy_flags.h"

namespace jobs {

inline bool RecordsInJournal(CopyFlags flags) { return (flags & (kCopyRecord | kCopyRecordOnce)) != 0; }

}  // namespace jobs
