// The topic in which the service describes itself.
#include "links/server/system_topic.h"

#include "links/server/requests.h"
#include "platform/clipboard.h"
#include "platform/text.h"

namespace {

constexpr const char* szHelp =
    "DDE Help for the Tarvenix Service.\r\r\n"
    "\tTarvenix will provide text format data for any single cell.\r\n"
    "\tAny Tarvenix spreadsheet file specification may be used as \r\n"
    "\tthe topic.  Any valid cell address (assumed absolute) may \r\n"
    "\tbe used for the item of a transaction. \r\r\n"
    "\tRefer to the Tarvenix User's Manual for further details";

struct ItemFormat {
    UINT number;
    const char* name;
};
constexpr ItemFormat kText{CF_TEXT, "TEXT"};

// One row of the table: the item's name, the format it is served in, and the function that makes
// its text anew for each request.
struct SystemItem {
    const char* name;
    ItemFormat format;
    std::string (*request)();
};

// Declared ahead because the table needs their addresses, while SysReqSysItems and SysReqFormats
// in turn walk the table.
std::string RequestHelp();
std::string SysReqTopics();
std::string SysReqSysItems();
std::string SysReqFormats();

// AnswerSystemTopic searches this table and the SysItems and Formats lists are made from it, so a
// new row is both served and listed. The answer goes out through TextAnswer whatever format the
// row names.
constexpr SystemItem kItems[] = {
    {"Help", kText, RequestHelp},
    {"Topics", kText, SysReqTopics},
    {"SysItems", kText, SysReqSysItems},
    {"Formats", kText, SysReqFormats},
    {"TopicItemList", kText, SysReqSysItems},
};

void AddToList(std::string& list, std::string_view name) {
    // The tab goes before a name, not after it, so the list never ends in one: "Help", then
    // "Help", tab, "Topics".
    if (!list.empty()) list += '\t';
    list += name;
}

std::string ReqItems(std::span<const SystemItem> items) {
    std::string list;
    for (const SystemItem& item : items) AddToList(list, item.name);
    return list;
}

// A format is listed once, however many items come in it.
void AddReqFormat(std::string& list, std::string_view format) {
    if (list.find(format) == std::string::npos) AddToList(list, format);
}

std::string RequestHelp() {
    return szHelp;
}

std::string SysReqTopics() {
    std::string list;
    // Taken from DoWildConnect so that this list agrees with what a client is offered when it
    // names no topic.
    for (const std::string& topic : DoWildConnect()) AddToList(list, topic);
    return list;
}

std::string SysReqSysItems() {
    return ReqItems(kItems);
}

std::string SysReqFormats() {
    std::string list;
    // All five rows are in kText, so the first adds "TEXT", the others find it there, and the
    // result is "TEXT" alone.
    for (const SystemItem& item : kItems) AddReqFormat(list, item.format.name);
    return list;
}

}  // namespace

std::vector<std::string> DoWildConnect() {
    return {kSystemTopic};
}

// The items never change, so a loop on one is accepted and never posted.
DdeAnswer AnswerSystemTopic(const DdeTransaction& transaction) {
    // Settled before the search, since a connect is not about an item.
    if (transaction.type == XTYP_CONNECT) return Bytes();
    if (transaction.type == XTYP_POKE) return std::nullopt;
    for (const SystemItem& item : kItems) {
        // Name and format must both match: "help" in CF_TEXT finds the first row, but in another
        // format it is refused.
        if (EqualsNoCase(item.name, transaction.item) && item.format.number == transaction.format)
            return TextAnswer(item.request());
    }
    return std::nullopt;
}
