// Between Qt's keys and the program's.
#pragma once

#include <Qt>

namespace platform {

int ToVirtualKey(int qtKey);
int ToQtKey(int virtualKey);

// As of the last input taken from the queue.
Qt::KeyboardModifiers HeldModifiers();

}  // namespace platform
