// The names and control ids of the dialogs in resources/sheet.cpp.
#pragma once
