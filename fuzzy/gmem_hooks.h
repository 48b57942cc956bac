// How the memory manager reaches the user without knowing about windows, and how tests make it fail.
#pragma once

#include <string>

enum class GMemBox {
    Failure,  // system-modal: nothing else may run while it is up
    Error,
    Information,
};

struct GMemAlerts {
    void (*showBox)(GMemBox kind, const std::string& text, const std::string& title);
    void (*beep)();
};

// Where a hook is null, boxes go to the standard error stream and beeps are silent.
void SetGMemAlerts(GMemAlerts alerts);

// Lets `successes` allocations or growths through and fails the next one. A negative number calls that off.
void FailAllocationAfter(int successes);

// True while the failure that was asked for has not happened yet.
bool IsAllocationFailurePending();

// The blocks that have not been released.
long LiveBlockCount();

enum class HeapStatus { Empty = -1, Ok = -2, BadBegin = -3, BadNode = -4 };

// The system has no heap check, so the heap counts as sound unless it is said to be otherwise here.
void SetHeapStatus(HeapStatus status);

void AddHeapStatus(std::string& Msg, HeapStatus h_chk);

// Tags hold tabs for the log's sake; a box shows "-" for them.
void NoTab(std::string& Msg);
