// The names and control ids of the dialogs in resources/views.cpp.
#pragma once
