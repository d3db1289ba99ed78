/*
 * Passes a key event through the log, the variable effects and the handlers, and keeps the handler
 * list, in which function and user data together identify an entry.
 */
#include "host/world/keyevents/key_events.h"

#include <algorithm>
#include <string>

#include "host/world/keyevents/key_event_table.h"

namespace simhost {

void KeyEvents::Trigger(std::uint32_t id, std::uint32_t value) {
    // Widened to signed 64 bits, a value of 0xFFFFFFFF is logged as 4294967295, not as -1.
    Event e{now_(), "key_event", {{"id", std::int64_t{id}}, {"value", std::int64_t{value}}}};
    if (const KeyEventDef* def = key_events::FindById(id); def != nullptr && def->name != nullptr)
        e.fields.emplace_back("name", std::string(def->name));
    log_.Add(std::move(e));
    ApplyKeyEventEffect(id, value, vars_, options_);
    // A copy: a handler may register or unregister handlers.
    const std::vector<Handler> handlers = handlers_;
    // If a handler triggers another event, that one is handled completely before the next handler
    // here is called.
    for (const Handler& h : handlers) h.fn(id, value, h.userData);
}

bool KeyEvents::Register(gauge::KeyEventHandler handler, void* userData) {
    if (handler == nullptr) return false;
    const auto same = [&](const Handler& h) { return h.fn == handler && h.userData == userData; };
    // The same function may register again with different user data.
    if (std::any_of(handlers_.begin(), handlers_.end(), same)) return false;
    handlers_.push_back({handler, userData});
    return true;
}

bool KeyEvents::Unregister(gauge::KeyEventHandler handler, void* userData) {
    const auto it = std::find_if(handlers_.begin(), handlers_.end(),
                                 [&](const Handler& h) { return h.fn == handler && h.userData == userData; });
    if (it == handlers_.end()) return false;
    handlers_.erase(it);
    return true;
}

}  // namespace simhost
