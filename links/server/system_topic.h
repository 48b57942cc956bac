// The topic in which the service describes itself.
#pragma once

#include "platform/dde.h"

constexpr const char* kSystemTopic = "System";

// The topics that a client is offered when it names none. Documents are never among them.
std::vector<std::string> DoWildConnect();

DdeAnswer AnswerSystemTopic(const DdeTransaction& transaction);
