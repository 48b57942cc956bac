// The icons of the resources, as Qt shows them.
#pragma once

#include <QIcon>
#include <string_view>

namespace platform {

// Null when there is no such icon.
QIcon LoadQIcon(std::string_view name);

}  // namespace platform
