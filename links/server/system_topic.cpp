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

constexpr const char* kItemList = "Help\tTopics\tSysItems\tFormats\tTopicItemList";

struct SystemItem {
    const char* name;
    const char* text;
};

constexpr SystemItem kItems[] = {
    {"Help", szHelp},    {"Topics", kSystemTopic},     {"SysItems", kItemList},
    {"Formats", "TEXT"}, {"TopicItemList", kItemList},
};

}  // namespace

// The items never change, so a loop on one is accepted and never posted.
DdeAnswer AnswerSystemTopic(const DdeTransaction& transaction) {
    if (transaction.type == XTYP_CONNECT) return Bytes();
    if (transaction.type == XTYP_POKE || transaction.format != CF_TEXT) return std::nullopt;
    for (const SystemItem& item : kItems) {
        if (EqualsNoCase(item.name, transaction.item)) return TextAnswer(item.text);
    }
    return std::nullopt;
}
