// The names and control ids of the dialogs in resources/graphs.cpp.
#pragma once
