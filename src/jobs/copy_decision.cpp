/*
 * Turns the facts about a source and a destination file into a CopyAction and the protocol lines
 * that explain it. DecideCopy first fails a version-mode source that has no tag, unless kCopyTime
 * allows falling back to times. Next DecideByVersion or DecideByTime may mark the file up to date.
 * Otherwise the never-overwrite and update-only flags settle the action. The Lines helper appends
 * each formatted line, at its level, straight into the result being built.
 */
#include "jobs/copy_decision.h"

#include <algorithm>
#include <array>

#include "support/format.h"

namespace jobs {
namespace {

// Matched with exact case against the text from the last dot, so ".JPG" still counts as a
// versioned file.
constexpr std::array<std::string_view, 10> kVersionlessExtensions = {
    ".jpg", ".tif", ".gif", ".png", ".tga", ".avi", ".asf", ".wmv", ".wav", ".chm",
};

class Lines {
public:
    explicit Lines(CopyDecisionResult& result) : result_(result) {}

    template <typename... A>
    void plain(std::string_view format, const A&... args) {
        add(run_state::LogLevel::None, format, args...);
    }
    template <typename... A>
    void error(std::string_view format, const A&... args) {
        add(run_state::LogLevel::Error, format, args...);
    }

private:
    template <typename... A>
    void add(run_state::LogLevel level, std::string_view format, const A&... args) {
        result_.lines.push_back({level, support::Format(format, args...)});
    }

    CopyDecisionResult& result_;
};

std::string TimeText(const CopyFileState& state) { return FormatLocalFileTime(state.time); }

void DecideByVersion(const CopyDecisionInput& in, CopyDecisionResult& result, Lines& lines) {
    // Called only when the source has a tag, as DecideCopy checks before choosing this path.
    const support::VersionTag& tag = *in.source.tag;
    const std::string tail = tag.text.empty() ? std::string("\n") : support::Format(" :: %s\n", tag.text);
    lines.plain("Source %#s [%LD Bytes] V%d.%d.%d%s", in.destinationName, in.source.size, tag.version.major,
                tag.version.minor, tag.version.release, tail);
    // Without a destination tag nothing is compared, and the action stays Copy for the flags in
    // DecideCopy to settle.
    if (!in.destination.exists || !in.destination.tag) return;
    const support::VersionTriple& destination = in.destination.tag->version;
    lines.plain("Destination V%d.%d.%d\n", destination.major, destination.minor, destination.release);
    // Only a strictly older source is skipped; equal versions fall through, so 1.2.3 over an
    // existing 1.2.3 becomes Overwrite.
    if (tag.version < destination) {
        lines.plain("Skip %s - is up to date\n", in.destinationName);
        result.action = CopyAction::SkipUpToDate;
    }
}

void DecideByTime(const CopyDecisionInput& in, CopyDecisionResult& result, Lines& lines) {
    // Without kCopyTime this adds no lines and no decision, so the copy is decided by the flags
    // alone.
    if ((in.flags & kCopyTime) == 0) return;
    lines.plain("Source %#s [%LD Bytes, %s]\n", in.destinationName, in.source.size, TimeText(in.source));
    if (!in.destination.exists) return;
    // Equal times count as up to date here, unlike equal versions.
    if (in.source.time <= in.destination.time) {
        lines.plain("Skip %s [%LD Bytes, %s] - is up to date\n", in.destinationName, in.destination.size,
                    TimeText(in.destination));
        result.action = CopyAction::SkipUpToDate;
        return;
    }
    lines.plain("Destination [%LD Bytes, %s]\n", in.destination.size, TimeText(in.destination));
}

}  // namespace

const char* CopyActionName(CopyAction action) {
    switch (action) {
        case CopyAction::Copy: return "copy";
        case CopyAction::Overwrite: return "overwrite";
        case CopyAction::SkipUpToDate: return "skip up to date";
        case CopyAction::SkipExisting: return "skip existing";
        case CopyAction::SkipUpdateOnly: return "skip update-only";
        case CopyAction::FailMissingVersionId: return "fail missing version id";
        case CopyAction::FailMissingSource: return "fail missing source";
    }
    return "unknown";
}

bool CopiesFile(CopyAction action) { return action == CopyAction::Copy || action == CopyAction::Overwrite; }

bool FailsFile(CopyAction action) {
    return action == CopyAction::FailMissingVersionId || action == CopyAction::FailMissingSource;
}

bool HasVersionlessExtension(std::string_view path) {
    // The last dot may lie in a folder name: "a.png\readme" yields ".png\readme", which matches
    // nothing.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = path.substr(dot);
    return std::find(kVersionlessExtensions.begin(), kVersionlessExtensions.end(), extension) !=
           kVersionlessExtensions.end();
}

bool UsesVersionTags(CopyFlags flags, std::string_view sourcePath) {
    return (flags & kCopyVersion) != 0 && !HasVersionlessExtension(sourcePath);
}

CopyDecisionResult DecideCopy(const CopyDecisionInput& in) {
    CopyDecisionResult result;
    Lines lines(result);
    const bool versionMode = UsesVersionTags(in.flags, in.sourcePath);
    // An untagged source in version mode fails only when kCopyTime is clear; exists tells a
    // missing file from an untagged one.
    if (versionMode && !in.source.tag && (in.flags & kCopyTime) == 0) {
        if (in.source.exists) {
            lines.error("Missing Version-ID into %#s\n", in.sourcePath);
            result.action = CopyAction::FailMissingVersionId;
        } else {
            lines.error("Missing Source-File %#s\n", in.sourcePath);
            result.action = CopyAction::FailMissingSource;
        }
        return result;
    }
    // A source without a tag falls back to the times.
    if (versionMode && in.source.tag) {
        DecideByVersion(in, result, lines);
    } else {
        DecideByTime(in, result, lines);
    }
    // An up-to-date verdict is final, and the flags below cannot turn it into a copy.
    if (result.action == CopyAction::SkipUpToDate) return result;

    // Never-overwrite needs the destination present and update-only needs it absent, so at most
    // one of these branches applies.
    if (in.destination.exists && (in.flags & kCopyNeverOverwrite) != 0) {
        lines.plain("File %s [%LD Bytes, %s] is already exists - skip overwrite\n", in.destinationName,
                    in.destination.size, TimeText(in.destination));
        result.action = CopyAction::SkipExisting;
    } else if (!in.destination.exists && (in.flags & kCopyUpdateOnly) != 0) {
        result.action = CopyAction::SkipUpdateOnly;
    } else {
        result.action = in.destination.exists ? CopyAction::Overwrite : CopyAction::Copy;
    }
    return result;
}

bool CopiesWhateverTheTag(const CopyDecisionInput& input) {
    // With a destination present, the version comparison can skip the file, so the tag matters.
    if (input.destination.exists) return false;
    // With the destination missing a tag only changes the lines: a tagged
    // source is copied whenever an untagged one is.
    CopyDecisionInput untagged = input;
    untagged.source.tag.reset();
    // The tag is cleared on a copy of the input, so the caller's input is unchanged.
    return DecideCopy(untagged).action == CopyAction::Copy;
}

}  // namespace jobs
