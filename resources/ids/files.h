// The names and control ids of the dialogs in resources/files.cpp.
#pragma once
