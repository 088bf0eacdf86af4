#include "jobs/win32/copy_workers.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

namespace jobs::win32 {
namespace {

// What a piece of work wrote is seen once Wait has returned for it, in any
// order of waiting, and the pool ends only after the work given to it.
TEST(CopyWorkers, WaitSeesWhatTheWorkDid) {
    constexpr int kCount = 200;
    std::vector<int> results(kCount, 0);
    std::vector<std::shared_ptr<const CopyWorkers::Completion>> completions;
    {
        CopyWorkers workers(3);
        for (int i = 0; i < kCount; ++i) {
            completions.push_back(workers.Submit([&results, i] {
                if (i % 7 == 0) ::Sleep(1);
                results[i] = i + 1;
            }));
        }
        for (int i = kCount - 1; i >= kCount / 2; --i) {
            workers.Wait(*completions[i]);
            EXPECT_EQ(results[i], i + 1);
        }
    }
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(results[i], i + 1) << i;
}

// Work that throws ends like work that did nothing; the others go on.
TEST(CopyWorkers, WorkThatThrowsEndsQuietly) {
    CopyWorkers workers(2);
    bool ran = false;
    const auto failing = workers.Submit([] { throw std::bad_alloc(); });
    const auto next = workers.Submit([&ran] { ran = true; });
    workers.Wait(*failing);
    workers.Wait(*next);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace jobs::win32
