// A clock that moves only when the test moves it.
#pragma once

// Stops the clock at noon, local time, on 15 January 1995. Needs no windows.
void UseFakeClock();

// Sets the local date and time; the timers notice nothing.
void SetFakeTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Lets time pass, and dispatches each timer's ticks as they fall due.
void AdvanceClock(int milliseconds);

// From now on the clock leaps some minutes whenever it has been read thousands of times, so that a loop that
// waits for a time-out comes to its end. Each call starts the count again.
void RunClockIfWatched();
