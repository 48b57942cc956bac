// Offers one of the program's services to other processes.
#pragma once

#include "platform/qt/dde/service.h"

namespace platform {

// The offer lasts as long as the result does. Null when there is no bus.
std::shared_ptr<void> OfferOnBus(std::string_view name, std::shared_ptr<Service> service);

}  // namespace platform
