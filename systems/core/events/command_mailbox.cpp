#include "systems/core/events/command_mailbox.h"

#include "platform/gauge.h"
#include "platform/text.h"
#include "systems/core/events/custom_events.h"
#include "systems/core/registry/registry_records.h"
#include "systems/core/registry/variable_registry.h"

// Other gauges write the mailbox: a number that is no integer is cut with
// saturation, NaN reads as 0 (no event). A second event written before the
// next frame has replaced the first.
void ProcessCommandMailbox() {
    FillVariableRegistry();
    const VariableRegistry& r = g_registry;
    const int code = text::SaturateInt32(gauge::get_named_variable_value(r.lvEventId));
    const bool release = text::SaturateInt32(gauge::get_named_variable_value(r.lvReleaseId)) != 0;
    if (code == 0) return;
    HandleCustomEvent(code, release);
    gauge::set_named_variable_value(r.lvEventId, 0.0);
    gauge::set_named_variable_value(r.lvReleaseId, 0.0);
}
