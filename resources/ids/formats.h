// The names and control ids of the dialogs in resources/formats.cpp.
#pragma once
