// QKDLGS: every named id of the program's resources.
#pragma once

#include "resources/ids/clipboard.h"
#include "resources/ids/commands.h"
#include "resources/ids/files.h"
#include "resources/ids/formats.h"
#include "resources/ids/formulas.h"
#include "resources/ids/frame.h"
#include "resources/ids/go_to.h"
#include "resources/ids/graphs.h"
#include "resources/ids/help.h"
#include "resources/ids/links.h"
#include "resources/ids/prefs.h"
#include "resources/ids/print.h"
#include "resources/ids/sheet.h"
#include "resources/ids/strings.h"
#include "resources/ids/swatches.h"
#include "resources/ids/views.h"
