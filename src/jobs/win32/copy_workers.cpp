#include "jobs/win32/copy_workers.h"

#include <system_error>

namespace jobs::win32 {
namespace {

class Locked {
public:
    explicit Locked(SRWLOCK& lock) : lock_(lock) { ::AcquireSRWLockExclusive(&lock_); }
    ~Locked() { ::ReleaseSRWLockExclusive(&lock_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SRWLOCK& lock_;
};

// Work that throws (out of memory) ends as work that did nothing: the
// caller's outcome for it stays unset, and its file is copied in turn.
void Run(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
    }
}

}  // namespace

CopyWorkers::CopyWorkers(int threads) {
    // A thread that cannot be made leaves fewer helpers; with none, the
    // work runs at once on the caller's thread.
    try {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
    }
}

CopyWorkers::~CopyWorkers() {
    {
        Locked locked(lock_);
        stopping_ = true;
    }
    ::WakeAllConditionVariable(&queued_);
    for (std::thread& thread : threads_) thread.join();
}

std::shared_ptr<const CopyWorkers::Completion> CopyWorkers::Submit(std::function<void()> work) {
    auto completion = std::make_shared<Completion>();
    if (threads_.empty()) {
        Run(work);
        completion->done_ = true;
        return completion;
    }
    {
        Locked locked(lock_);
        queue_.push_back({std::move(work), completion});
    }
    ::WakeConditionVariable(&queued_);
    return completion;
}

void CopyWorkers::Wait(const Completion& completion) {
    Locked locked(lock_);
    while (!completion.done_) ::SleepConditionVariableSRW(&finished_, &lock_, INFINITE, 0);
}

void CopyWorkers::Serve() {
    for (;;) {
        Task task;
        {
            Locked locked(lock_);
            while (!stopping_ && queue_.empty()) ::SleepConditionVariableSRW(&queued_, &lock_, INFINITE, 0);
            if (queue_.empty()) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        Run(task.work);
        {
            Locked locked(lock_);
            task.completion->done_ = true;
        }
        ::WakeAllConditionVariable(&finished_);
    }
}

}  // namespace jobs::win32
