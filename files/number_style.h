// The currency and separator preferences as a document records them. They tell the reader whether the stored
// display texts still hold.
#pragma once

#include "platform/bytes.h"

void EncodeNumberStyle(ByteWriter& out);

// True when the record is that of the preferences in force.
bool MatchesNumberStyle(ByteReader& in);
