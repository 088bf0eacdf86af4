// The product's ".configure" marker in its folder below the user's
// application data: the product sees it and configures itself on its next
// start.
#pragma once

namespace jobs {

// The function of the "Make_ConfigureFile" job: creates the folder (and
// records it when it is new) and writes the marker. Failures are logged;
// the job always succeeds.
bool MakeConfigureFile();

// Adds "Make_ConfigureFile" (skipped as a whole in a dry run).
void AddConfigureFileJob();

}  // namespace jobs
