// The frame around a run: an exception that nothing handles is reported
// (stacks, dump, message), the run is ended by the caller's procedure, and
// the process exits with the crash code. A filter of the process's last
// resort, not a vectored handler, which would also see the exceptions that
// the system handles itself.
#pragma once

namespace diagnostics::win32 {

using RunEnd = void (*)();

// Installs the frame; the previous filter comes back with RemoveCrashFrame.
void InstallCrashFrame(RunEnd endRun, int exitCode);
void RemoveCrashFrame();

}  // namespace diagnostics::win32
