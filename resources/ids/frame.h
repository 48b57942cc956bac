// The names and control ids of the dialogs in resources/frame.cpp.
#pragma once
