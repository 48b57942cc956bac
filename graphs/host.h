// What the graphs need of the folders that come after them, beyond ui/host.h.
#pragma once

#include "ui/host.h"
