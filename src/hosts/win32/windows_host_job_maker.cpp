/*
 * Makes the jobs that host entries schedule on Windows: a copy, a removal, a product value write
 * run as a call job, and a component registration. Each method only builds a job object for later
 * execution. WriteProductValue captures its arguments by value for that reason.
 */
#include "hosts/win32/windows_host_environment.h"
#include "jobs/call_job.h"
#include "jobs/copy_job.h"
#include "jobs/win32/register_service_job.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/win32/registry.h"
#include "uninstall/remove_job.h"

namespace hosts::win32 {

std::unique_ptr<jobs::T_Job> WindowsHostJobMaker::Copy(std::string description, std::string source,
                                                       std::string destination, jobs::CopyFlags flags) {
    return std::make_unique<jobs::T_CopyJob>(std::move(description), std::move(source), std::move(destination), flags,
                                             "", 1);
}

std::unique_ptr<jobs::T_Job> WindowsHostJobMaker::Remove(std::string description, std::string path) {
    // The removal does not stop on an error.
    return uninstall::MakeRemoveJob(std::move(description), std::move(path), 1, /*stopOnError=*/false);
}

std::unique_ptr<jobs::T_Job> WindowsHostJobMaker::WriteProductValue(std::string callName, std::string description,
                                                                    std::string valueName, std::string text) {
    // The lambda copies its arguments because the job runs after this call returns.
    auto write = [callName, valueName, text]() {
        // The key is expanded when the job runs rather than when it is made.
        const std::string key = run_state::ExpandText("SOFTWARE\\Quorin\\%k1\\%k4");
        if (!support::registry::WriteString(support::registry::Root::Machine, key, valueName, text)) {
            // The host finds its folder without the value: the install goes on.
            run_state::LogError("", "%s: cannot write \"%s\" in HKEY_LOCAL_MACHINE\\%s: %s\n", callName, valueName, key,
                                support::registry::LastError().text);
        }
        // It returns true even when the write fails, so the failure only shows in the log.
        return true;
    };
    return jobs::MakeCallJob(std::move(description), std::move(callName), write);
}

std::unique_ptr<jobs::T_Job> WindowsHostJobMaker::RegisterComponent(std::string description, std::string library) {
    return jobs::MakeRegisterServiceJob(std::move(description), std::move(library), jobs::kCopyRecord);
}

}  // namespace hosts::win32
