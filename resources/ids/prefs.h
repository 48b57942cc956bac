// The names and control ids of the dialogs in resources/prefs.cpp.
#pragma once
