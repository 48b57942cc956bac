// The names and control ids of the dialogs in resources/clipboard.cpp.
#pragma once
