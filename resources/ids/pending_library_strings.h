// Ids of the string table, until it has names for them.
#pragma once

constexpr int kStrAppName = 13;
constexpr int kStrEndPointDelete = 500;
constexpr int kStrThreePoints = 501;
constexpr int kStrBadShape = 502;
constexpr int kStrBadLimits = 503;
