// SIMOBJECT_DATA and SIMOBJECT_DATA_BYTYPE by request: the traffic scan
// (minus the AI traffic of an outside program, marked by its title), the
// tracked aircraft's positions, and the simulation and visual frames. The
// data is taken only when the message holds the whole definition.
#include <cstring>
#include <string_view>

#include "systems/cockpit/radios/air_to_air_tacan.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/connection/simconnect_ids.h"

namespace {

constexpr std::size_t kStringBytes = 256;
// Definition 4: IS USER SIM, ATC MODEL, title.
constexpr std::size_t kTrafficBytes = 8 + 2 * kStringBytes;
constexpr std::size_t kTitleOffset = 8 + kStringBytes;
// Definition 5: five doubles.
constexpr std::size_t kContactBytes = 5 * sizeof(double);

std::size_t DataBytes(std::uint32_t size) { return size - simconnect::kSimObjectDataHeader; }

// The definition's data: from the header's end to the end of the message.
const std::uint8_t* Payload(const simconnect::RecvSimObjectData& message) {
    return reinterpret_cast<const std::uint8_t*>(&message) + simconnect::kSimObjectDataHeader;
}

// The title is searched within its 256 bytes, terminated or not.
bool IsOutsideAiTraffic(const std::uint8_t* title) {
    const char* text = reinterpret_cast<const char*>(title);
    return std::string_view(text, strnlen(text, kStringBytes)).find("WQT_AI") != std::string_view::npos;
}

void UpdateContacts(const simconnect::RecvSimObjectData& message) {
    double values[5];
    std::memcpy(values, Payload(message), sizeof values);
    for (TacanContact& c : g_tacanContacts) {
        if (c.objectId != message.objectId) continue;
        c.latitude = values[0];
        c.longitude = values[1];
        c.altitude = values[2];
        c.comStandby2Mhz = values[3];
        c.isUser = values[4];
    }
}

}  // namespace

void OnObjectData(const simconnect::RecvSimObjectData& message, std::uint32_t size, bool byType) {
    const std::uint32_t request = message.requestId;
    const std::size_t bytes = DataBytes(size);
    if (request == scid::kRequestTraffic) {
        if (bytes >= kTrafficBytes && !IsOutsideAiTraffic(Payload(message) + kTitleOffset))
            AddTacanContact(message);
    } else if (request >= scid::kRequestContactBase && request <= scid::kRequestContactLast) {
        if (!byType && bytes >= kContactBytes) UpdateContacts(message);
    } else if (request == scid::kRequestSimFrame) {
        if (bytes < sizeof(FrameData)) return;
        FrameData frame;
        std::memcpy(&frame, Payload(message), sizeof frame);
        OnSimFrame(frame);
    } else if (request == scid::kRequestVisualFrame) {
        RunPausedVisualFrame();
    }
}
