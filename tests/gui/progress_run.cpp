// The progress window's test program (built for the window tests, never
// shipped): a frame window whose Run button runs jobs through
// ProcessJobsWithWindow from inside its handler, as the wizard's progress
// page does. The run starts by itself; the program ends when it is over.
//   progress_run.exe WORK_FOLDER slow JOBS      jobs of one second each
//   progress_run.exe WORK_FOLDER copy SOURCE DESTINATION
// It writes its protocol to WORK_FOLDER\protocol.txt and what happened in
// the frame to WORK_FOLDER\run.log.
#include <cstdio>
#include <memory>
#include <string>

#include "intui/win32/button_gadget.h"
#include "intui/win32/top_window.h"
#include "jobs/copy_job.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "run_state/win32/protocol_environment.h"
#include "support/format.h"
#include "support/win32/wide.h"
#include "wizard/language.h"
#include "wizard/win32/message_box_requester.h"
#include "wizard/win32/process_jobs_with_window.h"

namespace {

using namespace intui::win32;

constexpr int kVarProductName = 63;

// One second of work in tenths, each reported as the job's fraction.
class SlowJob final : public jobs::T_Job {
public:
    explicit SlowJob(int number) : number_(number) {}
    std::string Describe() const override { return support::Format("Slow job %d", number_); }
    int Weight() const override { return 1; }
    bool Execute(jobs::T_JobProgress& progress) override {
        for (int tenth = 1; tenth <= 10; ++tenth) {
            progress.SetText(support::Format("Job %d, step %d", number_, tenth));
            ::Sleep(100);
            progress.SetFraction(tenth / 10.0);
        }
        return true;
    }

private:
    int number_;
};

class Frame {
public:
    explicit Frame(std::wstring log) : log_(std::move(log)), window_("Progress test frame") {
        run_.SetText("Run");
        window_.Root().AddChild(run_);
        run_.SetCallback([this](int) { Run(); });
        window_.SetCancelHandler([this] { Close(); });
    }

    int Start() {
        if (!window_.Create()) return 1;
        window_.Show();
        // The run starts from the button's handler, as a press would start it.
        ::PostMessageW(window_.Handle(), WM_COMMAND, MAKEWPARAM(kGadgetControlId, BN_CLICKED),
                       reinterpret_cast<LPARAM>(run_.Handle()));
        window_.RunMessageLoop([this] { return ended_; });
        return result_ ? 0 : 3;
    }

private:
    void Run() {
        const bool busy = wizard::win32::JobsWithWindowRunning();
        Log(busy ? "run pressed while running" : "run started");
        const bool result = wizard::win32::ProcessJobsWithWindow(window_.Handle());
        if (busy) {
            Log(result ? "second run: true" : "second run refused");
            return;
        }
        Log(result ? "run ended: true" : "run ended: false");
        result_ = result;
        ended_ = true;
        ::PostMessageW(window_.Handle(), WM_NULL, 0, 0);
    }

    void Close() {
        if (wizard::win32::CancelJobsWithWindow()) {
            Log("frame closed while running");
            return;
        }
        Log("frame closed");
        ended_ = true;
    }

    void Log(const std::string& line) {
        if (FILE* file = _wfopen(log_.c_str(), L"ab")) {
            std::fprintf(file, "%s\n", line.c_str());
            std::fclose(file);
        }
    }

    std::wstring log_;
    TopWindow window_;
    ButtonGadget run_;
    bool result_ = false;
    bool ended_ = false;
};

bool AddJobs(int argc, wchar_t** argv) {
    const std::wstring scenario = argv[2];
    if (scenario == L"slow" && argc > 3) {
        for (int i = 1, count = _wtoi(argv[3]); i <= count; ++i) jobs::AddJob("", 0, std::make_unique<SlowJob>(i));
        return true;
    }
    if (scenario == L"copy" && argc > 4) {
        jobs::AddJob("", 0,
                     std::make_unique<jobs::T_CopyJob>("Copy the large file", support::win32::Narrow(argv[3]),
                                                       support::win32::Narrow(argv[4]), 0, "", 1));
        return true;
    }
    return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    const std::string folder = support::win32::Narrow(argv[1]);
    static run_state::win32::WindowsProtocolEnvironment environment;
    run_state::ProtocolStart(environment, folder + "\\protocol.txt");
    run_state::CreateVariableTable();
    wizard::LoadLanguageTexts(wizard::kEnglishLanguage, 0);
    run_state::SetVariableText(kVarProductName, "Nivelmark", support::SourceEncoding::Utf8);
    run_state::SetVariableNumber(run_state::kVarDoModify, 1);  // a real run: the copy writes
    static wizard::win32::MessageBoxRequester requesters;
    run_state::SetRequesterBackend(&requesters);
    if (!AddJobs(argc, argv)) return 2;

    Frame frame(support::win32::Wide(folder + "\\run.log"));
    const int code = frame.Start();
    run_state::ProtocolShutdown();
    return code;
}
