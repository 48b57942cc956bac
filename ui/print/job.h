// One print job: its printer context, its progress dialog, the page headings and the report of a failure.
#pragma once

#include <functional>

#include "ui/print/page_range.h"
#include "ui/sheet/painting.h"

struct JobRequest {
    int pageCount;
    PageRange range;
    // Draws the body of a page, counted from 1, inside the printable rectangle.
    std::function<void(const SheetCanvas& canvas, const RECT& Marg, int page)> drawPage;
};

// Messages are dispatched between the pages, with the frame disabled. A job that is cancelled or fails
// prints nothing.
void RunPrintJob(HWND hwnd, const JobRequest& request);
