// The client's dealings with servers.
#pragma once

#include "links/client/link_table.h"

// Connects, unless it is connected. When nobody answers it offers to start the server, and tells the user how
// that went. No further attempt is due afterwards.
void MakeExtCnct(XCNCT& conversation);
void Disconnect(XCNCT& conversation);

// Fetches a link's data and starts its advise loop, unless that runs. False when the server refuses. No
// further request is due afterwards.
bool MakeExtLink(const XCNCT& conversation, XLINK& link);

// Stops a link's advise loop, if that runs. The values stay.
void StopLink(const XCNCT& conversation, XLINK& link);
