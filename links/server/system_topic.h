// The topic in which the service describes itself.
#pragma once

#include "platform/dde.h"

constexpr const char* kSystemTopic = "System";

DdeAnswer AnswerSystemTopic(const DdeTransaction& transaction);
