// A user who types, clicks and chooses commands at random, in the frame and in whatever that opens.
#pragma once

// Takes so many steps in the running program, and closes the dialogs that are still open. The same seed takes
// the same steps. Nothing is printed on paper, no program is started, and no file outside the program's
// directory is touched.
void WorkAtRandom(unsigned seed, int steps);
