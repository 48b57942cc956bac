// The names and control ids of the dialogs in resources/links.cpp.
#pragma once

constexpr const char* kLinksDialog = "FIX_LINKS";
constexpr int kLinksChangeService = 1124;
constexpr int kLinksChangeTopic = 1125;
constexpr int kLinksChangeItem = 1126;
constexpr int kLinksConvertTopic = 1127;
constexpr int kLinksConvertItem = 1128;
constexpr int kLinksTopicStatus = 1129;
constexpr int kLinksServiceList = 1130;
constexpr int kLinksTopicList = 1131;
constexpr int kLinksItemList = 1132;
constexpr int kLinksActiveOnly = 1133;
constexpr int kLinksItemStatus = 1134;

constexpr const char* kLinkServiceDialog = "FIX_LINKS_SERVICE";
constexpr const char* kLinkTopicDialog = "FIX_LINKS_TOPIC";
constexpr const char* kLinkItemDialog = "FIX_LINKS_ITEM";
constexpr int kLinkBrowseButton = 3;
constexpr int kLinkNameEdit = 1056;

constexpr const char* kConvertTopicDialog = "FIX_LINKS_CNV_TOPIC";
constexpr const char* kConvertItemDialog = "FIX_LINKS_CNV_ITEM";
constexpr int kConvertToA1 = 1134;
constexpr int kConvertToRC = 1135;

constexpr const char* kTopicStatusDialog = "FIX_LINKS_STS_TOPIC";
constexpr const char* kItemStatusDialog = "FIX_LINKS_STS_ITEM";
constexpr int kLinkStatusName = 1111;
constexpr int kLinkConnectButton = 1135;
constexpr int kLinkDisconnectButton = 1136;
constexpr int kLinkStatusState = 1137;
