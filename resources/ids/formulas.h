// The names and control ids of the dialogs in resources/formulas.cpp.
#pragma once
