/*
 * Keeps the program's registered services and runs the advise loops of their clients, local or on
 * the bus. Transact sends starts and stops through the loop list and everything else straight to
 * the service's callback. When data changes, Post marks the matching loops and schedules a job for
 * each; the job has Deliver fetch the data from the callback and pass it to the client. Callbacks
 * may come back into this code, so the list is brought up to date before a stop is reported.
 */
#include "platform/qt/dde/service.h"

#include <algorithm>

#include "platform/qt/dde/bus_server.h"
#include "platform/qt/dde/scheduler.h"
#include "platform/text.h"

namespace platform {

namespace {

struct Registration {
    std::string name;
    std::shared_ptr<Service> service;
    // Null when there is no bus; the service can then still be reached from within the process.
    // Erasing the entry ends the offer.
    std::shared_ptr<void> onBus;
};

// Never destroyed: what is left in it at exit could no longer be, once Qt has gone.
std::vector<Registration>& Registrations() {
    static auto* registrations = new std::vector<Registration>;
    return *registrations;
}

// The format is left out on purpose: a change to an item concerns its loops in every format.
// FindLoop compares the format itself.
bool IsAbout(const DdeTransaction& subject, const NativePath& topic, std::string_view item) {
    return EqualsNoCase(subject.item, item) && EqualsNoCase(subject.topic, topic);
}

}  // namespace

DdeAnswer Service::Transact(const DdeClient& client, const DdeTransaction& transaction) {
    switch (transaction.type) {
        case XTYP_ADVSTART: return StartLoop(client, transaction);
        // Empty bytes mean that the stop was accepted, nullopt that there was no such loop.
        case XTYP_ADVSTOP: return StopLoop(client.id, transaction) ? DdeAnswer(Bytes()) : std::nullopt;
        default: return Ask(transaction, transaction.type);
    }
}

void Service::DropLoops(const std::string& clientId, const std::optional<NativePath>& topic) {
    StopLoops([&](const Loop& loop) {
        return loop.client.id == clientId && (!topic || EqualsNoCase(loop.subject.topic, *topic));
    });
}

void Service::Post(const NativePath& topic, std::string_view item) {
    for (const std::shared_ptr<Loop>& loop : loops_) {
        // A loop that is already marked is skipped, so three changes before the job runs lead to
        // one delivery, with the data as it is by then.
        if (loop->posted || !IsAbout(loop->subject, topic, item)) continue;
        loop->posted = true;
        // Both pointers are weak, so a loop stopped in the meantime gets nothing more. Once
        // locked, they keep the service and the loop alive even if the callback stops that loop.
        ScheduleDde([service = weak_from_this(), stoppable = std::weak_ptr(loop)] {
            const auto self = service.lock();
            const auto running = stoppable.lock();
            if (self && running) self->Deliver(*running);
        });
    }
}

bool Service::IsPosted(const NativePath& topic) const {
    return std::ranges::any_of(loops_, [&](const std::shared_ptr<Loop>& loop) {
        return loop->posted && EqualsNoCase(loop->subject.topic, topic);
    });
}

// The transaction is taken by value because its type is overwritten: a loop's subject is reused
// for XTYP_ADVREQ and XTYP_ADVSTOP. A service without a callback refuses everything.
DdeAnswer Service::Ask(DdeTransaction transaction, DdeType type) const {
    transaction.type = type;
    return description_.callback ? description_.callback(transaction) : std::nullopt;
}

// A client has one loop for an item in a format. Starting it again counts one more start, and the loop
// lasts until as many stops have come.
DdeAnswer Service::StartLoop(const DdeClient& client, const DdeTransaction& transaction) {
    // The callback is asked for each start, repeated ones included, and a refusal leaves the loops
    // as they were. The search comes afterwards, since a callback that changed loops_ would make
    // an earlier iterator invalid.
    DdeAnswer answer = Ask(transaction, XTYP_ADVSTART);
    if (!answer) return answer;
    const auto running = FindLoop(client.id, transaction);
    if (running != loops_.end()) {
        ++(*running)->starts;
    } else {
        // The data is not copied into the subject: it is only a view, which need not outlive the
        // call.
        const DdeTransaction subject{
            .topic = transaction.topic, .item = transaction.item, .format = transaction.format};
        loops_.push_back(std::make_shared<Loop>(Loop{client, subject}));
    }
    return answer;
}

// False when the client has no such loop.
bool Service::StopLoop(const std::string& clientId, const DdeTransaction& transaction) {
    const auto running = FindLoop(clientId, transaction);
    if (running == loops_.end()) return false;
    // This copy keeps the loop alive after the erase, because its subject is still needed for the
    // callback.
    const std::shared_ptr<Loop> loop = *running;
    // Two starts and one stop leave a count of 1 and the loop running; the second stop brings it
    // to 0 and removes it. The callback hears of both.
    if (--loop->starts == 0) loops_.erase(running);
    Ask(loop->subject, XTYP_ADVSTOP);
    return true;
}

// Each loop ends whole, with a stop for every start.
bool Service::StopLoops(const std::function<bool(const Loop&)>& which) {
    std::vector<std::shared_ptr<Loop>> stopped;
    std::erase_if(loops_, [&](const std::shared_ptr<Loop>& loop) {
        if (!which(*loop)) return false;
        stopped.push_back(loop);
        return true;
    });
    for (const std::shared_ptr<Loop>& loop : stopped) {
        for (int start = 0; start < loop->starts; ++start) Ask(loop->subject, XTYP_ADVSTOP);
    }
    return !stopped.empty();
}

std::vector<std::shared_ptr<Service::Loop>>::iterator Service::FindLoop(const std::string& clientId,
                                                                        const DdeTransaction& transaction) {
    return std::ranges::find_if(loops_, [&](const std::shared_ptr<Loop>& loop) {
        return loop->client.id == clientId && loop->subject.format == transaction.format &&
               IsAbout(loop->subject, transaction.topic, transaction.item);
    });
}

void Service::Deliver(Loop& loop) const {
    // The mark is cleared before the callback is asked, so a change posted during the call
    // schedules another delivery instead of being lost.
    loop.posted = false;
    if (const DdeAnswer data = Ask(loop.subject, XTYP_ADVREQ)) loop.client.advise(*data);
}

std::shared_ptr<Service> FindOwnService(std::string_view name) {
    for (const Registration& registration : Registrations()) {
        if (EqualsNoCase(registration.name, name)) return registration.service;
    }
    return nullptr;
}

}  // namespace platform

using namespace platform;

void DdeRegisterService(std::string_view name, DdeService description) {
    // A name has one registration at a time, compared without regard to case; registering it again
    // replaces the old service and its offer.
    DdeUnregisterService(name);
    const auto service = std::make_shared<Service>(std::move(description));
    Registrations().push_back({std::string(name), service, OfferOnBus(name, service)});
}

void DdeUnregisterService(std::string_view name) {
    std::erase_if(Registrations(),
                  [name](const Registration& entry) { return EqualsNoCase(entry.name, name); });
}

void DdePostAdvise(const NativePath& topic, std::string_view item) {
    // Topics are not tied to a service name here, so every service looks through its own loops.
    // Post only schedules, so no callback can change the registrations during this walk.
    for (const Registration& registration : Registrations()) registration.service->Post(topic, item);
}

// True from the post until its delivery begins; while the callback is producing the data, that
// loop no longer counts.
bool DdeAdviseWaiting(const NativePath& topic) {
    return std::ranges::any_of(Registrations(), [&](const Registration& registration) {
        return registration.service->IsPosted(topic);
    });
}
