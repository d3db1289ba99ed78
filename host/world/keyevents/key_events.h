// Key events as the simulator handles them, synchronously inside the call
// that sends one: recorded with its time, applied to the simulator's
// variables, then handed to every registered key-event handler (also when a
// module sent the event itself), in the order the handlers registered.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/world/keyevents/key_event_effects.h"
#include "platform/gauge.h"
#include "simhost/event_log.h"

namespace simhost {

class KeyEvents {
public:
    KeyEvents(SimVars& vars, EventLog& log, std::function<double()> now) : vars_(vars), log_(log), now_(std::move(now)) {}

    void Trigger(std::uint32_t id, std::uint32_t value);
    // False for a null handler or one registered already with the same user data.
    bool Register(gauge::KeyEventHandler handler, void* userData);
    bool Unregister(gauge::KeyEventHandler handler, void* userData);
    std::size_t HandlerCount() const { return handlers_.size(); }
    // Drops the handlers of modules that are gone.
    void ClearHandlers() { handlers_.clear(); }

    KeyEffectOptions& Options() { return options_; }

private:
    struct Handler {
        gauge::KeyEventHandler fn;
        void* userData;
    };
    SimVars& vars_;
    EventLog& log_;
    std::function<double()> now_;
    KeyEffectOptions options_;
    std::vector<Handler> handlers_;
};

}  // namespace simhost
