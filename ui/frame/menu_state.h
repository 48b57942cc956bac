// Which commands the menus offer.
#pragma once

#include "platform/types.h"

// Works the state and title of every item out afresh. Greyed items silence their accelerators too.
void InitializeMenu(HMENU hMenu);
