// The time, for timers and for the date functions. Tests put a clock of their own in its place.
#pragma once

#include <cstdint>
#include <ctime>

// Milliseconds from some fixed moment; it never goes back.
std::int64_t GetTickCount();

std::time_t GetCalendarTime();

// The calendar time in the user's time zone.
std::tm GetLocalTime();

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Ticks() const = 0;
    virtual std::time_t CalendarTime() const = 0;
};

// The clock is not owned. Null brings back the system's.
void SetClock(const Clock* clock);
