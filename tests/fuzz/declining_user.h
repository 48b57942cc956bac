// A user who closes whatever the program shows, without agreeing to anything.
#pragma once

// Answers the topmost box or dialog with No, Cancel or OK, the first of these that it has. Never Yes, which
// could start a program that random bytes have named.
void DeclineModalWindow();
