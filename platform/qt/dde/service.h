// One of the program's own services, and the advise loops that its clients have started.
#pragma once

#include <memory>

#include "platform/dde.h"

namespace platform {

// Somebody in this process or another who talks to a service.
struct DdeClient {
    std::string id;

    // For an advise start: where the new data of the item goes.
    std::function<void(ByteView data)> advise;
};

class Service : public std::enable_shared_from_this<Service> {
public:
    explicit Service(DdeService description) : description_(std::move(description)) {}

    const DdeService& Description() const { return description_; }

    DdeAnswer Transact(const DdeClient& client, const DdeTransaction& transaction);

    // Stops the client's loops on one topic, or on all.
    void DropLoops(const std::string& clientId, const std::optional<NativePath>& topic = std::nullopt);

    void Post(const NativePath& topic, std::string_view item);
    bool IsPosted(const NativePath& topic) const;

    std::string uniqueName;  // of the connection on which it is offered, if it is

private:
    struct Loop {
        DdeClient client;
        DdeTransaction subject;
        int starts = 1;
        bool posted = false;
    };

    DdeAnswer Ask(DdeTransaction transaction, DdeType type) const;
    DdeAnswer StartLoop(const DdeClient& client, const DdeTransaction& transaction);
    bool StopLoop(const std::string& clientId, const DdeTransaction& transaction);
    bool StopLoops(const std::function<bool(const Loop&)>& which);
    std::vector<std::shared_ptr<Loop>>::iterator FindLoop(const std::string& clientId,
                                                          const DdeTransaction& transaction);
    void Deliver(Loop& loop) const;

    DdeService description_;
    std::vector<std::shared_ptr<Loop>> loops_;
};

// Null unless this process offers the service.
std::shared_ptr<Service> FindOwnService(std::string_view name);

}  // namespace platform
