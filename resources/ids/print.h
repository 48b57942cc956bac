// The names and control ids of the dialogs in resources/print.cpp.
#pragma once
