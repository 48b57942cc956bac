// Keeping or dropping a document's changes.
#pragma once

#include "platform/types.h"

// Asks for a name with `askName`, and for a document that is untitled or read-only. When that is cancelled or
// the save fails, the window keeps its old name and state.
bool SaveDocument(HWND hwnd, bool askName);

// Reads a changed document from its file again, once the user agrees.
void RevertDocument(HWND hwnd);

// Offers to save a changed document. False when the window must stay open.
bool QueryCloseChild(HWND hwnd);
