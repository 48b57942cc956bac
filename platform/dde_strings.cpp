// The counted names of DDE.
#include "platform/dde.h"
#include "platform/handle_table.h"

namespace {

struct CountedName {
    std::string text;
    // Creations and keeps not yet matched by a free; the entry goes when this reaches zero.
    long count;
};

auto& Names() {
    return platform::HandleTable<HSZ, CountedName>::Instance();
}

// The table's reverse, text to live handle. It has to change in step with the table, or a text
// would lead to a dead handle.
std::unordered_map<std::string, HSZ> handleOfText;

}  // namespace

HSZ DdeCreateStringHandle(std::string_view text) {
    const std::string key(text);
    if (const auto known = handleOfText.find(key); known != handleOfText.end()) {
        DdeKeepStringHandle(known->second);
        return known->second;
    }
    const HSZ name = Names().Add(std::make_shared<CountedName>(CountedName{key, 1}));
    // A full table gives null, which is not recorded, so a later call tries again.
    if (name) handleOfText.emplace(key, name);
    return name;
}

void DdeKeepStringHandle(HSZ name) {
    if (const auto entry = Names().Find(name)) ++entry->count;
}

void DdeFreeStringHandle(HSZ name) {
    const auto entry = Names().Find(name);
    // Created twice, a name has count 2: the first free leaves 1 and stops here, the second goes
    // on to remove it.
    if (!entry || --entry->count > 0) return;
    handleOfText.erase(entry->text);
    Names().Remove(name);
}

std::string DdeQueryString(HSZ name) {
    const auto entry = Names().Find(name);
    return entry ? entry->text : "";
}
