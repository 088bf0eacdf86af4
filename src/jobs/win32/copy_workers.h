// Helper threads of one tree copy: they open, read, write and close small
// files ahead of their turn, while the job's own thread keeps the
// decisions, the protocol, the journal and the progress. Under Wine every
// opening and closing waits on the Wine server, so a few files in flight
// at once hide most of that wait. The threads end with the tree copy.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace jobs::win32 {

class CopyWorkers {
public:
    explicit CopyWorkers(int threads);
    // Runs what is queued to its end, then ends the threads.
    ~CopyWorkers();
    CopyWorkers(const CopyWorkers&) = delete;
    CopyWorkers& operator=(const CopyWorkers&) = delete;

    // Work is started in the order it was given (at once, on the calling
    // thread, when no helper thread could be made).
    std::future<void> Submit(std::function<void()> work);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace jobs::win32
