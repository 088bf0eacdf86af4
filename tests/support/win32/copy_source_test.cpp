#include "support/win32/copy_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/win32/copy_job_fixture.h"
#include "support/error_codes.h"

namespace jobs::win32 {
namespace {

using testing::kSomeTime;

class CopySourceTest : public testing::CopyJobTest {};

// A file copied ahead of its turn is made as new: one that appeared after
// its folder was listed is left as it is.
TEST_F(CopySourceTest, ANewFileCopyLeavesAFileThatAppearedAlone) {
    std::vector<char> buffer(64);
    MakeFile("source.txt", "the source's bytes", kSomeTime);

    support::win32::CopySource missing(Path("source.txt"), buffer);
    ASSERT_TRUE(missing.CopyToNewFile(Path("new.txt")));
    EXPECT_EQ(Content("new.txt"), "the source's bytes");
    EXPECT_EQ(WriteTime("new.txt"), kSomeTime);

    MakeFile("appeared.txt", "someone else's");
    support::win32::CopySource existing(Path("source.txt"), buffer);
    EXPECT_FALSE(existing.CopyToNewFile(Path("appeared.txt")));
    EXPECT_EQ(support::LastSystemError(), static_cast<std::uint32_t>(ERROR_FILE_EXISTS));
    EXPECT_EQ(Content("appeared.txt"), "someone else's");
}

}  // namespace
}  // namespace jobs::win32
