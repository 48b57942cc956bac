// What the frame needs of the live links: their start and end, and two commands.
#pragma once

#include "platform/types.h"

// Each registers its service. The program runs without links when they fail.
bool InitServerDDE();
bool InitClientDDE();
void UninitServerDDE();
void UninitClientDDE();

// Ends every conversation of the client, and frees its tables.
void KillAllLinks();

// Whether the client has any conversation, which the Links dialog would list.
bool HasConversations();
void ShowLinksDialog(HWND owner);

// Paste Link while a formula is being typed: puts the clipboard's reference into the edit pane.
void PasteLinkFormula();
