// The names and control ids of the dialogs in resources/swatches.cpp.
#pragma once
