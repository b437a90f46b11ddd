#pragma once
// Hands the store's events to the registered handlers (not owned), on the main thread: an event is
// queued to the engine's main-thread queue and reaches the handlers registered when it is delivered,
// so a handler removed (or destroyed) in the meantime hears nothing.
#include <functional>
#include <vector>

namespace store {

class StoreEventHandler;

class StoreEventDispatcher {
public:
    static void addEventHandler(StoreEventHandler* handler);
    static void removeEventHandler(StoreEventHandler* handler);
    static bool hasEventHandler(StoreEventHandler* handler);
    static size_t handlerCount();

    // Thread-safe: queues one event for every handler. The event's name is recorded (eventLog).
    static void post(const char* name, std::function<void(StoreEventHandler*)> call);
    // Names of the events delivered so far, in order (tests).
    static const std::vector<const char*>& eventLog();
    static void reset();
};

}  // namespace store
