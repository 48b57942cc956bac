// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "tests/support/fake_clock.h"
[[gnu::weak]] void UseFakeClock() {  }
[[gnu::weak]] void SetFakeTime(int year, int month, int day, int hour , int minute , int second ) {  }
[[gnu::weak]] void AdvanceClock(int milliseconds) {  }
