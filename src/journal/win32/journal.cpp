#include "journal/journal.h"

#include <map>
#include <vector>

#include "journal/item_list.h"
#include "journal/journal_parts.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/win32/registry.h"

namespace journal {
namespace {

namespace registry = support::registry;
constexpr registry::Root kJournalRoot = registry::Root::Machine;

// What this run knows of the journal below one key: read once per kind,
// then kept up to date by every addition.
struct JournalCache {
    std::string journalKey;
    std::map<std::string, KindIndex, std::less<>> kinds;
};

JournalCache& Cache() {
    static JournalCache cache;
    return cache;
}

// The kind's values in order, up to the first one that is missing.
std::vector<std::string> ReadParts(const std::string& key, std::string_view kind) {
    std::vector<std::string> parts;
    std::string text;
    while (registry::ReadString(kJournalRoot, key, PartValueName(kind, static_cast<int>(parts.size())), text)) {
        parts.push_back(std::move(text));
    }
    return parts;
}

KindIndex& IndexOf(const std::string& key, std::string_view kind) {
    JournalCache& cache = Cache();
    if (cache.journalKey != key) {
        cache.kinds.clear();
        cache.journalKey = key;
    }
    auto found = cache.kinds.find(kind);
    if (found == cache.kinds.end()) {
        found = cache.kinds.emplace(std::string(kind), KindIndex(ReadParts(key, kind))).first;
    }
    return found->second;
}

}  // namespace

std::string ProductKey() { return run_state::ExpandText("SOFTWARE\\Quorin\\%k1\\%k4"); }

std::string JournalKey() { return ProductKey() + "\\uninstall-path"; }

bool AddUninstall(std::string_view kind, std::string_view item) {
    if (!IsStorableItem(item)) {
        run_state::LogError("", "AddUninstall '%s' <- %#s: the item holds \";\" and cannot be recorded whole\n", kind,
                            item);
        return false;
    }
    const std::string key = JournalKey();
    if (!registry::KeyExists(kJournalRoot, key)) {
        // Whatever this run knew of the key is gone with it.
        ResetJournalCache();
        if (!registry::CreateKey(kJournalRoot, key)) {
            run_state::LogError("", "IDL_RegisteryMakeDir %s: %s\n", key, registry::LastError().text);
            return false;
        }
    }
    // An empty item would leave an empty entry in the list.
    if (item.empty()) return true;
    KindIndex& index = IndexOf(key, kind);
    if (index.Contains(item)) return true;
    PartWrite write = index.PlanAppend(item);
    const std::string name = PartValueName(kind, write.part);
    if (!registry::WriteString(kJournalRoot, key, name, write.text)) {
        run_state::LogError("", "IDL_RegisteryWriteDirectString %s\\%s: %s\n", key, name, registry::LastError().text);
        return false;
    }
    index.Commit(item, std::move(write));
    return true;
}

std::string ReadJournal(std::string_view kind) { return JoinParts(ReadParts(JournalKey(), kind)); }

void ResetJournalCache() {
    Cache().journalKey.clear();
    Cache().kinds.clear();
}

}  // namespace journal
