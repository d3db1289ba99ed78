// The system events the connection listens to, in the order subscribed.
#include "systems/core/connection/connection_setup.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

struct SystemEvent {
    std::uint32_t id;
    const char* name;
};

// Each id comes back as eventId in the event's message, where OnEvent and OnObjectAddRemove
// compare it, so an id and its name must stay paired.
constexpr SystemEvent kSystemEvents[] = {
    {scid::kEventSimStart, "SimStart"},
    {scid::kEventSimStop, "SimStop"},
    {scid::kEventPause, "Pause"},
    {scid::kEventView, "View"},
    {scid::kEventSound, "Sound"},
    {scid::kEventPositionChanged, "PositionChanged"},
    {scid::kEventCrashReset, "CrashReset"},
    {scid::kEventObjectAdded, "ObjectAdded"},
    {scid::kEventObjectRemoved, "ObjectRemoved"},
};

}  // namespace

// Called from the OPEN case of SimConnectDispatch, ahead of the menu and the data definitions.
void SubscribeSystemEvents() {
    for (const SystemEvent& e : kSystemEvents)
        simconnect::SubscribeToSystemEvent(g_lifeCycle.simConnect, e.id, e.name);
}
