// The product's ".configure" marker in its folder below the user's
// application data: the product sees it and configures itself on its next
// start.
#pragma once

namespace jobs {

// The function of the "Make_ConfigureFile" job: creates the folder (and
// records each folder it made) and writes and records the marker. Failures are logged;
// the job always succeeds.
bool MakeConfigureFile();

// Adds "Make_ConfigureFile" (skipped as a whole in a dry run).
void AddConfigureFileJob();

}  // namespace jobs
