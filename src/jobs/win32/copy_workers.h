// Helper threads of one tree copy: they open, read, write and close small
// files ahead of their turn, while the job's own thread keeps the
// decisions, the protocol, the journal and the progress. Under Wine every
// opening and closing waits on the Wine server, so a few files in flight
// at once hide most of that wait. The threads end with the tree copy.
//
// The threads meet on the system's slim lock and condition variables,
// not on the C++ library's mutex, condition variable and future: those
// are built on kernel events here, and under Wine every wait on or signal
// of an event is one more round trip to the Wine server, as many per
// file as the copy itself needs.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "support/win32/windows_api.h"

namespace jobs::win32 {

class CopyWorkers {
public:
    // The end of one piece of work; Wait gives it.
    class Completion {
        friend class CopyWorkers;
        bool done_ = false;
    };

    explicit CopyWorkers(int threads);
    // Runs what is queued to its end, then ends the threads.
    ~CopyWorkers();
    CopyWorkers(const CopyWorkers&) = delete;
    CopyWorkers& operator=(const CopyWorkers&) = delete;

    // Work is started in the order it was given (at once, on the calling
    // thread, when no helper thread could be made).
    std::shared_ptr<const Completion> Submit(std::function<void()> work);
    // Returns once the work has ended.
    void Wait(const Completion& completion);

private:
    struct Task {
        std::function<void()> work;
        std::shared_ptr<Completion> completion;
    };

    void Serve();

    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE queued_ = CONDITION_VARIABLE_INIT;
    CONDITION_VARIABLE finished_ = CONDITION_VARIABLE_INIT;
    std::deque<Task> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace jobs::win32
