// The per-file decision of a copy job: from what is known of source and
// destination to whether the file is copied, plus the protocol lines that
// explain it. Nothing here touches the file system; the copy job gathers
// the facts and carries the decision out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/copy_flags.h"
#include "jobs/local_file_time.h"
#include "run_state/protocol.h"
#include "support/version_tag.h"

namespace jobs {

enum class CopyAction {
    Copy,                  // the destination does not exist yet
    Overwrite,             // the destination is replaced
    SkipUpToDate,          // the destination is as new as the source, or newer
    SkipExisting,          // kCopyNeverOverwrite and the destination exists
    SkipUpdateOnly,        // kCopyUpdateOnly and the destination is missing
    FailMissingVersionId,  // version mode, the source has no tag
    FailMissingSource,     // version mode, the source does not exist
};
const char* CopyActionName(CopyAction action);

// True for the actions that copy the file.
bool CopiesFile(CopyAction action);
// True for the actions that make the file fail.
bool FailsFile(CopyAction action);

// What is known of one side. The tag is read only where the decision needs
// it (UsesVersionTags) and only from a file that exists.
struct CopyFileState {
    bool exists = false;
    std::uint64_t size = 0;
    LocalFileTime time;
    std::optional<support::VersionTag> tag;
};

struct CopyDecisionInput {
    CopyFlags flags = 0;
    std::string_view sourcePath;       // its extension decides about version mode
    std::string_view destinationName;  // the file-name part of the destination, for the messages
    CopyFileState source;
    CopyFileState destination;
};

struct CopyProtocolLine {
    run_state::LogLevel level = run_state::LogLevel::None;
    std::string text;  // formatted, ending in a line feed
    bool operator==(const CopyProtocolLine&) const = default;
};

struct CopyDecisionResult {
    CopyAction action = CopyAction::Copy;
    std::vector<CopyProtocolLine> lines;
};

// Pictures, videos, sounds and help files carry no "$VER:" tag: the text
// after the last "." of the path (exact case) is one of ".jpg", ".tif",
// ".gif", ".png", ".tga", ".avi", ".asf", ".wmv", ".wav", ".chm".
bool HasVersionlessExtension(std::string_view path);

// Whether the decision compares version tags for this source, so that the
// caller knows to read them.
bool UsesVersionTags(CopyFlags flags, std::string_view sourcePath);

CopyDecisionResult DecideCopy(const CopyDecisionInput& input);

// True when the file is copied whatever the source's tag says: the
// destination is missing and a source without a tag would be copied too.
// The tag then only fills the protocol lines, so the copy may read it from
// the bytes it copies and decide afterwards.
bool CopiesWhateverTheTag(const CopyDecisionInput& input);

}  // namespace jobs
