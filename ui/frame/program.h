// The program's life: start-up, the routing of queued messages, and shutdown.
#pragma once

#include "platform/types.h"

struct MSG;

// All that comes before the message loop. The frame is then shown, and the start timer will open
// `commandLine`, or a new sheet when that is empty.
bool StartProgram(const NativePath& commandLine);

// All that comes after the message loop, once the frame is gone.
void StopProgram();

// Routes and dispatches one message from the queue.
void DoQKMessage(MSG* msg);

// Lets a long operation dispatch what is waiting. False when the next message is WM_QUIT, which stays queued.
// Anything may have happened meanwhile: check that the window and its sheet are still the same.
bool CheckMessageQueue();
