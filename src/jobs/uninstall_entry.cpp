/*
 * Builds the product's uninstall registry entry as data: its key from an expanded text and its
 * values from variables and the given machine facts, with small helpers that parse and pack the
 * version, format the GUID and round the size.
 */
#include "jobs/uninstall_entry.h"

#include <algorithm>
#include <limits>

#include "run_state/variables.h"
#include "support/format.h"

namespace jobs {
namespace {

// Written as the Publisher value as it stands, without variable expansion.
constexpr const char* kPublisher = "Quorin GmbH";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One "%d" at `pos`: blanks, an optional sign, digits. False when no digit
// follows; a number too large for 32 bits stays at the largest one.
bool ReadNumber(std::string_view text, std::size_t& pos, std::int32_t& number) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    // At most one sign is taken; a second sign is not a digit and fails the read.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    // On failure number is left unchanged, so the caller's preset 0 stays.
    if (pos >= text.size() || !IsDigit(text[pos])) return false;
    std::int64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        // Clamped at each step, so value never exceeds 2147483647 and negating it still fits:
        // "99999999999" reads as 2147483647.
        value = std::min<std::int64_t>(value * 10 + (text[pos] - '0'), std::numeric_limits<std::int32_t>::max());
    }
    number = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

}  // namespace

VersionNumbers ParseVersionNumbers(std::string_view text) {
    VersionNumbers numbers{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            // A "." must follow the previous number directly: "5.2beta.3" stops after 2 and gives
            // 5, 2, 0, 0.
            if (pos >= text.size() || text[pos] != '.') break;
            ++pos;
        }
        if (!ReadNumber(text, pos, numbers[i])) break;
    }
    return numbers;
}

std::uint32_t PackVersion(const VersionNumbers& numbers) {
    std::uint32_t packed = 0;
    for (const std::int32_t number : numbers) packed = (packed << 8) | (static_cast<std::uint32_t>(number) & 0xFF);
    return packed;
}

std::string FormatGuid(const GuidBytes& g) {
    // g[3] is widened first because a uint8_t promotes to int, and shifting a byte of 0x80 or more
    // by 24 leaves int's range.
    const std::uint32_t data1 = g[0] | (g[1] << 8) | (g[2] << 16) | (static_cast<std::uint32_t>(g[3]) << 24);
    const std::uint32_t data2 = g[4] | (g[5] << 8);
    const std::uint32_t data3 = g[6] | (g[7] << 8);
    return support::Format("%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", data1, data2, data3, g[8], g[9], g[10],
                           g[11], g[12], g[13], g[14], g[15]);
}

std::uint32_t EstimatedSizeKiB(std::uint64_t bytes) {
    // Any partial KiB counts as a whole one: 1025 bytes give 2, and 0 bytes give 0.
    const std::uint64_t kib = bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
    // Sizes beyond what 32 bits can hold are written as 4294967295.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(kib, std::numeric_limits<std::uint32_t>::max()));
}

std::string UninstallEntryKey() {
    return run_state::ExpandText("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%k11");
}

std::vector<UninstallValue> UninstallEntryValues(const UninstallEntryFacts& facts) {
    using run_state::ExpandVariable;
    const std::string uninstaller = ExpandVariable(run_state::kVarUninstallPath);
    const std::string arguments = ExpandVariable(run_state::kVarUninstallOption);
    const std::string version = ExpandVariable(run_state::kVarProductVersion);
    // VersionMajor, VersionMinor and Version all come from this parse: "5.2.1" writes 5, 2 and
    // 0x05020100.
    const VersionNumbers numbers = ParseVersionNumbers(version);
    char date[16] = {};
    // The date as eight digits, well within the 16-byte buffer.
    std::strftime(date, sizeof date, "%Y%m%d", &facts.localDate);

    std::vector<UninstallValue> values = {
        {"DisplayName", ExpandVariable(run_state::kVarSysProductName)},
        {"UninstallString", support::Format("%#s %s", uninstaller, arguments)},
        // Deployment tools remove the product without a window through this one.
        {"QuietUninstallString", support::Format("%#s %s unattended", uninstaller, arguments)},
        {"UninstallPath", uninstaller},
        {"DisplayIcon", uninstaller},
        {"InstallLocation", ExpandVariable(run_state::kVarDstAppPath)},
        {"Publisher", std::string(kPublisher)},
        {"Contact", ExpandVariable(run_state::kVarSupportMail)},
        {"HelpLink", ExpandVariable(run_state::kVarHomepage)},
        {"DisplayVersion", version},
        {"VersionMajor", static_cast<std::uint32_t>(numbers[0])},
        {"VersionMinor", static_cast<std::uint32_t>(numbers[1])},
        {"Version", PackVersion(numbers)},
        {"ProductCode", FormatGuid(facts.productCode)},
        {"ProductID", support::Format("%Ld", facts.timeSeconds)},
        {"InstallDate", std::string(date)},
        {"EstimatedSize", EstimatedSizeKiB(facts.installedBytes)},
        // The uninstaller removes; it cannot change or repair an installation.
        {"NoModify", std::uint32_t{1}},
        {"NoRepair", std::uint32_t{1}},
    };
    // Only a text that expands to something: an unset variable would read "**NULL**".
    const std::string updateUrl = run_state::ExpandText(run_state::GetVariableText(run_state::kVarUpdateUrl));
    // When present, URLUpdateInfo is the last value written.
    if (!updateUrl.empty()) values.push_back({"URLUpdateInfo", updateUrl});
    return values;
}

}  // namespace jobs
