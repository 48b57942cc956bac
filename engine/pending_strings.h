// Ids that the string table does not have yet.
#pragma once
constexpr int kStrGridLimit = 4100, kStrNoFonts = 4102, kStrCopyShapes = 4105, kStrCutShapes = 4106;
