// The contexts of the help topics.
#pragma once

constexpr int kHelpContents = 0;
constexpr int kHelpLinks = 1001;
constexpr int kHelpMenus = 1015;
constexpr int kHelpBasics = 1101;
constexpr int kHelpFormulas = 1140;
constexpr int kHelpObjects = 1141;
