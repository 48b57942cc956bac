// The sizes and colours of the desktop. All but the screen's size are fixed, whatever the desktop's theme.
#pragma once

#include "platform/system_colors.h"

enum SystemMetric {
    SM_CXSCREEN,  // of the screen that shows the program
    SM_CYSCREEN,
    SM_CYCAPTION,
    // A dialog's window rectangle is its client area with this frame all round and a caption on top.
    SM_CXDLGFRAME,
    SM_CYDLGFRAME,
};

int GetSystemMetrics(SystemMetric metric);
