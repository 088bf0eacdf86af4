// Records 5,000 journal items of 120 characters for a test product and
// prints the time per item for each 500 of them: an addition must cost the
// same however many items were recorded before it.
#include <chrono>
#include <cstdio>
#include <string>

#include "journal/journal.h"
#include "run_state/variables.h"
#include "support/format.h"
#include "support/win32/registry.h"

namespace {

constexpr int kItems = 5'000;
constexpr int kBlock = 500;
constexpr char kBenchMainKey[] = "SOFTWARE\\Quorin\\NmBenchJournal";

// Each item is the formatted path with the index in five digits, padded with 'f' to exactly 120
// characters.
std::string Item(int index) {
    std::string item = support::Format("C:\\Program Files (x86)\\Quorin\\NmBenchJournal\\data\\%05d\\", index);
    item.resize(120, 'f');
    return item;
}

}  // namespace

int main() {
    run_state::CreateVariableTable();
    run_state::SetVariableText(run_state::kVarProductName, "NmBenchJournal");
    run_state::SetVariableText(run_state::kVarPathVersion, "9.9");
    // Deleting the bench product's key and then resetting the journal's cache makes the run start
    // from an empty journal, so the first block is timed against no earlier items.
    support::registry::DeleteKeyTree(support::registry::Root::Machine, kBenchMainKey);
    journal::ResetJournalCache();

    std::printf("journal: %d items of 120 characters, microseconds per item\n", kItems);
    double first = 0;
    double last = 0;
    for (int begin = 0; begin < kItems; begin += kBlock) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = begin; i < begin + kBlock; ++i) {
            if (!journal::AddUninstall(journal::kKindCopy, Item(i))) {
                std::fprintf(stderr, "AddUninstall failed at item %d: %s\n", i,
                             support::registry::LastError().text.c_str());
                // A failed addition stops the run at once with the registry's last error and
                // leaves the key in place.
                return 1;
            }
        }
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        // A block's time is divided by its 500 items; a last/first ratio near 1 means an addition
        // does not slow down as the journal grows.
        const double perItem = spent.count() / kBlock;
        if (begin == 0) first = perItem;
        last = perItem;
        std::printf("  items %5d-%5d: %8.1f\n", begin + 1, begin + kBlock, perItem);
    }
    std::printf("first %d: %.1f, last %d: %.1f (last/first %.2f)\n", kBlock, first, kBlock, last, last / first);

    // The read-back check expects 120 characters per item and one more between each pair of items:
    // 5000 × 121 − 1 = 604,999.
    const std::size_t expected = static_cast<std::size_t>(kItems) * 121 - 1;
    const std::size_t read = journal::ReadJournal(journal::kKindCopy).size();
    // The key is deleted before the size is compared, so a failed check leaves no journal behind
    // either.
    support::registry::DeleteKeyTree(support::registry::Root::Machine, kBenchMainKey);
    if (read != expected) {
        std::fprintf(stderr, "read back %zu characters, expected %zu\n", read, expected);
        return 1;
    }
    return 0;
}
