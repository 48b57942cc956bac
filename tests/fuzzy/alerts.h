// Records what the memory manager tells the user.
#pragma once

#include <string>
#include <vector>

#include "fuzzy/gmem_hooks.h"

// Routes alerts into static members, which the static Record and the captureless beep callback can
// reach without an object. Construction clears texts and beeps but leaves lastTitle; destruction
// installs empty hooks.
class RecordedAlerts {
public:
    RecordedAlerts() {
        texts.clear();
        beeps = 0;
        SetGMemAlerts({Record, [] { ++beeps; }});
    }
    ~RecordedAlerts() { SetGMemAlerts({}); }

    static inline std::vector<std::string> texts;
    static inline std::string lastTitle;
    static inline int beeps;

private:
    static void Record(GMemBox, const std::string& text, const std::string& title) {
        texts.push_back(text);
        lastTitle = title;
    }
};
