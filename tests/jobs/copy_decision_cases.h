// The cases of the per-file copy decision, in one table for two tests: the
// decision alone (plain data in, action and protocol lines out) and the copy
// job under Wine, which makes each case's files on disk and finds the same
// lines in its protocol.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "jobs/copy_decision.h"
#include "jobs/copy_flags.h"
#include "run_state/protocol.h"
#include "support/version_tag.h"

namespace jobs::testing {

// Two last-write times one second apart; each test gives them their values.
enum class Age { Older, Newer };

// One side of a case: a file of this size, age and "$VER:" tag, or nothing.
// Sizes leave room for a tag, so that the file on disk can carry it.
struct CaseFile {
    bool exists = false;
    std::uint64_t size = 0;
    Age age = Age::Older;
    std::optional<support::VersionTag> tag;
};

inline CaseFile File(std::uint64_t size, Age age, std::optional<support::VersionTag> tag = std::nullopt) {
    return CaseFile{true, size, age, std::move(tag)};
}

inline support::VersionTag Tag(support::VersionTriple version, std::string text) {
    return {version, std::move(text)};
}

inline const CaseFile kNoFile{};

struct CopyDecisionCase {
    const char* name;
    CopyFlags flags;
    const char* fileName;  // of the source and of the destination
    CaseFile source;
    CaseFile destination;
    CopyAction action;
    // "<src>" stands for the source's path, "<ST>" and "<DT>" for the times
    // of source and destination as the protocol shows them.
    std::vector<CopyProtocolLine> lines;
};

inline CopyProtocolLine Plain(std::string text) { return {run_state::LogLevel::None, std::move(text)}; }
inline CopyProtocolLine Error(std::string text) { return {run_state::LogLevel::Error, std::move(text)}; }

inline std::vector<CopyDecisionCase> CopyDecisionCases() {
    using enum Age;
    return {
        {"equal versions are copied again", kCopyVersion, "file.dll",
         File(1234567, Older, Tag({5, 2, 17}, "Nivelmark 5.2.17 (12.03.2020)")),
         File(100, Newer, Tag({5, 2, 17}, "Nivelmark 5.2.17")), CopyAction::Overwrite,
         {Plain("Source \"file.dll\" [1.234.567 Bytes] V5.2.17 :: Nivelmark 5.2.17 (12.03.2020)\n"),
          Plain("Destination V5.2.17\n")}},
        {"versions compare as numbers", kCopyVersion, "file.dll", File(100, Newer, Tag({5, 2, 9}, "x 5.2.9")),
         File(200, Older, Tag({5, 10, 0}, "x 5.10.0")), CopyAction::SkipUpToDate,
         {Plain("Source \"file.dll\" [100 Bytes] V5.2.9 :: x 5.2.9\n"), Plain("Destination V5.10.0\n"),
          Plain("Skip file.dll - is up to date\n")}},
        {"a newer version replaces an older one", kCopyVersion, "file.dll",
         File(100, Older, Tag({5, 10, 0}, "x 5.10.0")), File(200, Newer, Tag({5, 2, 9}, "x 5.2.9")),
         CopyAction::Overwrite,
         {Plain("Source \"file.dll\" [100 Bytes] V5.10.0 :: x 5.10.0\n"), Plain("Destination V5.2.9\n")}},
        {"a destination without a tag is replaced", kCopyVersion, "file.dll", File(100, Older, Tag({1, 0, 0}, "1.0")),
         File(200, Newer), CopyAction::Overwrite, {Plain("Source \"file.dll\" [100 Bytes] V1.0.0 :: 1.0\n")}},
        {"the extension test is case-sensitive", kCopyVersion, "picture.PNG", File(100, Older), kNoFile,
         CopyAction::FailMissingVersionId, {Error("Missing Version-ID into \"<src>\"\n")}},
        {"pictures have no version", kCopyVersion, "picture.png", File(100, Older), File(200, Newer),
         CopyAction::Overwrite, {}},
        {"a missing source in version mode", kCopyVersion, "file.dll", kNoFile, kNoFile,
         CopyAction::FailMissingSource, {Error("Missing Source-File \"<src>\"\n")}},
        {"no tag falls back to the times", kCopyVersion | kCopyTime, "file.dll", File(100, Newer), File(2048, Older),
         CopyAction::Overwrite,
         {Plain("Source \"file.dll\" [100 Bytes, <ST>]\n"), Plain("Destination [2.048 Bytes, <DT>]\n")}},
        {"equal times skip", kCopyTime, "file.dll", File(100, Older), File(200, Older), CopyAction::SkipUpToDate,
         {Plain("Source \"file.dll\" [100 Bytes, <ST>]\n"),
          Plain("Skip file.dll [200 Bytes, <DT>] - is up to date\n")}},
        {"an older source skips", kCopyTime, "file.dll", File(100, Older), File(200, Newer), CopyAction::SkipUpToDate,
         {Plain("Source \"file.dll\" [100 Bytes, <ST>]\n"),
          Plain("Skip file.dll [200 Bytes, <DT>] - is up to date\n")}},
        {"time mode copies to a missing destination", kCopyTime, "file.dll", File(100, Older), kNoFile,
         CopyAction::Copy, {Plain("Source \"file.dll\" [100 Bytes, <ST>]\n")}},
        {"never overwrite keeps an older destination", kCopyVersion | kCopyNeverOverwrite, "file.dll",
         File(100, Newer, Tag({6, 0, 0}, "6.0")), File(200, Older, Tag({5, 0, 0}, "5.0")), CopyAction::SkipExisting,
         {Plain("Source \"file.dll\" [100 Bytes] V6.0.0 :: 6.0\n"), Plain("Destination V5.0.0\n"),
          Plain("File file.dll [200 Bytes, <DT>] is already exists - skip overwrite\n")}},
        {"never overwrite copies to a missing destination", kCopyNeverOverwrite, "file.dll", File(100, Older), kNoFile,
         CopyAction::Copy, {}},
        {"update only skips a missing destination silently", kCopyUpdateOnly, "file.dll", File(100, Older), kNoFile,
         CopyAction::SkipUpdateOnly, {}},
        {"update only replaces an existing destination", kCopyUpdateOnly, "file.dll", File(100, Older),
         File(200, Newer), CopyAction::Overwrite, {}},
        {"no comparison copies unconditionally", kCopyRecord, "file.dll", File(100, Older), File(200, Newer),
         CopyAction::Overwrite, {}},
    };
}

// Fills the placeholders of an expected text.
inline void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace jobs::testing
