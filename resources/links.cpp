// The Links dialogs.
#include "resources/ids/links.h"

#include "platform/messages.h"
#include "platform/styles.h"
#include "resources/resources.h"

namespace {

using enum ControlKind;

// The lists lie one above the other, since a topic is often a long path.
DialogTemplate LinksDialog() {
    return {kLinksDialog,
            "DDE Links",
            300,
            214,
            {
                {GroupBox, kNoId, "Service", {7, 4, 286, 50}},
                {ListBox, kLinksServiceList, "", {13, 16, 222, 32}, LBS_SORT},
                {PushButton, kLinksChangeService, "Change", {241, 16, 46, 14}},
                {GroupBox, kNoId, "Topic", {7, 57, 286, 64}},
                {ListBox, kLinksTopicList, "", {13, 69, 222, 46}, LBS_SORT},
                {PushButton, kLinksChangeTopic, "Change", {241, 69, 46, 14}},
                {PushButton, kLinksConvertTopic, "Convert", {241, 85, 46, 14}},
                {PushButton, kLinksTopicStatus, "Status", {241, 101, 46, 14}},
                {GroupBox, kNoId, "Item", {7, 124, 286, 64}},
                {ListBox, kLinksItemList, "", {13, 136, 222, 46}, LBS_SORT},
                {PushButton, kLinksChangeItem, "Change", {241, 136, 46, 14}},
                {PushButton, kLinksConvertItem, "Convert", {241, 152, 46, 14}},
                {PushButton, kLinksItemStatus, "Status", {241, 168, 46, 14}},
                {AutoCheckBox, kLinksActiveOnly, "Active Spreadsheet Links Only", {13, 196, 150, 10}},
                {DefPushButton, IDOK, "Close", {241, 194, 46, 14}},
            }};
}

DialogTemplate NameDialog(const char* name, const char* caption, const char* prompt) {
    return {name,
            caption,
            240,
            60,
            {
                {Label, kNoId, prompt, {7, 7, 226, 9}},
                {Edit, kLinkNameEdit, "", {7, 18, 226, 13}},
                {DefPushButton, IDOK, "OK", {137, 39, 45, 14}},
                {PushButton, IDCANCEL, "Cancel", {188, 39, 45, 14}},
            }};
}

DialogTemplate TopicDialog() {
    DialogTemplate dialog = NameDialog(kLinkTopicDialog, "Change Topic", "Enter new topic for link");
    dialog.controls.push_back({PushButton, kLinkBrowseButton, "Browse Files...", {7, 39, 66, 14}});
    return dialog;
}

DialogTemplate ConvertDialog(const char* name, const char* caption, const char* prompt) {
    return {name,
            caption,
            170,
            52,
            {
                {Label, kNoId, prompt, {7, 7, 106, 9}},
                {AutoRadioButton, kConvertToA1, R"("A1" notation)", {13, 21, 90, 10}, WS_GROUP},
                {AutoRadioButton, kConvertToRC, R"("RC" notation)", {13, 34, 90, 10}},
                {DefPushButton, IDOK, "OK", {118, 7, 45, 14}, WS_GROUP},
                {PushButton, IDCANCEL, "Cancel", {118, 25, 45, 14}},
            }};
}

DialogTemplate StatusDialog(const char* name, const char* caption, const char* connect,
                            const char* disconnect) {
    return {name,
            caption,
            260,
            76,
            {
                {Label, kNoId, "External linkage status of:", {7, 7, 246, 9}},
                {Label, kLinkStatusName, "", {7, 20, 246, 9}, SS_CENTER | SS_PATHELLIPSIS},
                {Label, kLinkStatusState, "", {7, 36, 246, 9}, SS_CENTER},
                {PushButton, kLinkConnectButton, connect, {7, 55, 66, 14}},
                {PushButton, kLinkDisconnectButton, disconnect, {79, 55, 66, 14}},
                {DefPushButton, IDOK, "OK", {208, 55, 45, 14}},
            }};
}

}  // namespace

ResourceSet LinkResources() {
    return {.dialogs = {
                LinksDialog(),
                NameDialog(kLinkServiceDialog, "Change Service", "Enter new service for link"),
                TopicDialog(),
                NameDialog(kLinkItemDialog, "Change Item", "Enter new item for link"),
                ConvertDialog(kConvertTopicDialog, "Convert Topic Links", "Convert all topic links to"),
                ConvertDialog(kConvertItemDialog, "Convert Item Links", "Convert item links to"),
                StatusDialog(kTopicStatusDialog, "Topic Status", "Connect All", "Disconnect All"),
                StatusDialog(kItemStatusDialog, "Item Status", "Connect", "Disconnect"),
            }};
}
