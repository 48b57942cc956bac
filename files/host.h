// What the document files need of the links, beyond ui/host.h.
#pragma once

#include "ui/host.h"
