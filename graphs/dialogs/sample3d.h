// The wire-frame preview of the orientation dialog.
#pragma once

#include "platform/types.h"

// Registers the preview's window class.
bool Init3DCtrl(HINSTANCE hInstance);
