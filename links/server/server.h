// The program's own DDE service. Its start and end are declared in links/links.h.
#pragma once

#include "platform/dde.h"

// Answers a transaction on the topic "System", or on a document, which it opens quietly when it has to.
DdeAnswer ServerCallback(const DdeTransaction& transaction);
