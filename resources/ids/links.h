// The names and control ids of the dialogs in resources/links.cpp.
#pragma once
