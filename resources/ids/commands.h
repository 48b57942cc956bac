// The ids of commands and timers.
#pragma once
