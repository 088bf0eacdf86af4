/*
 * Checks that SupportDiagnostic formats its text with the program's formatter. The text goes to a
 * sink set through SetDiagnosticSink, or to the kprintf debugger output when no sink is set. It
 * also checks that matchWildcard reports an over-long alternative the same way. ReceivingSink
 * clears a file-wide string, installs Receive to collect into it for one scope, and sets the sink
 * back to nullptr so later text goes to kprintf again.
 */
#include "support/diagnostics.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_kprintf_platform.h"
#include "support/wildcard.h"

namespace support {
namespace {

using testing::InstalledFakeKprintf;

// Receive appends rather than replaces, so a test clears this string before it checks a second
// diagnostic.
std::string gReceived;

void Receive(std::string_view text) { gReceived += text; }

// Installs the receiving sink for its lifetime.
struct ReceivingSink {
    ReceivingSink() {
        gReceived.clear();
        SetDiagnosticSink(Receive);
    }
    // Putting nullptr back is what lets other tests see their diagnostics on the kprintf channel.
    ~ReceivingSink() { SetDiagnosticSink(nullptr); }
};

TEST(SupportDiagnostic, GoesToTheInstalledSinkFormatted) {
    InstalledFakeKprintf kprintfMachine;
    {
        ReceivingSink sink;
        SupportDiagnostic("notice %D about %#s\n", 12345, "x");
        EXPECT_EQ(gReceived, "notice 12.345 about \"x\"\n");
    }
    // This stays empty because the sink took the text. debugOutput flushes kprintf first, so text
    // still waiting in the buffer would also show up here.
    EXPECT_EQ(kprintfMachine.debugOutput(), "");
}

TEST(SupportDiagnostic, GoesToTheKprintfChannelWithoutASink) {
    InstalledFakeKprintf kprintfMachine;
    SupportDiagnostic("notice %d\n", 7);
    EXPECT_EQ(kprintfMachine.debugOutput(), "notice 7\n");
}

TEST(SupportDiagnostic, WildcardNamesAnAlternativeItCuts) {
    ReceivingSink sink;
    const std::string cut(kWildcardMaxAlternative, 'a');
    // The alternative is one character over kWildcardMaxAlternative, so it is cut and reported.
    // The message quotes only its first 40 characters, gives the full length and the limit, and
    // the cut alternative still matches.
    EXPECT_TRUE(matchWildcard(cut + "a;zzz", cut));
    EXPECT_EQ(gReceived, "matchWildcard: alternative \"" + std::string(40, 'a') + "\"... of " +
                             std::to_string(kWildcardMaxAlternative + 1) + " characters cut to " +
                             std::to_string(kWildcardMaxAlternative) + "\n");
    gReceived.clear();
    // An alternative exactly at the limit matches without any diagnostic.
    EXPECT_TRUE(matchWildcard(cut + ";zzz", cut));
    EXPECT_EQ(gReceived, "");
}

}  // namespace
}  // namespace support
