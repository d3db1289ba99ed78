// The seat and view update: inside or outside the cockpit view, decided
// once per camera, then the eye position and the camera variables that the
// sound model reads.
#include "systems/cockpit/seat/camera_seat.h"

#include "platform/text.h"
#include "systems/cockpit/seat/outside_eye.h"
#include "systems/core/connection/connection_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"

CameraSeatState g_cameraSeat{};

namespace {

void RegisterCameraVariables(CameraSeatState& s) {
    s.cameraOffsetX = gauge::register_named_variable("CAMERA OFFSET BODY X");
    s.cameraOffsetY = gauge::register_named_variable("CAMERA OFFSET BODY Y");
    s.cameraOffsetZ = gauge::register_named_variable("CAMERA OFFSET BODY Z");
    s.cameraLookAz = gauge::register_named_variable("CAMERA LOOK BODY AZ");
    s.variablesRegistered = true;
}

void SetCameraOffset(const CameraSeatState& s, double x, double y, double z) {
    gauge::set_named_variable_value(s.cameraOffsetX, x);
    gauge::set_named_variable_value(s.cameraOffsetY, y);
    gauge::set_named_variable_value(s.cameraOffsetZ, z);
}

// The 2-D cockpit and the top-down view count as inside, as does every
// camera that says it is a virtual cockpit.
bool InsideView(const char16_t* title, bool viewFlag) {
    return text::Find(title, u"Top-Down") != nullptr || text::Find(title, u"Cockpit") != nullptr || viewFlag;
}

// A new camera: decide inside or outside, tell the flight model of a
// change, and take the camera's definition.
void DecideView(CameraSeatState& s, pdk::IWindow* window, pdk::ICamera* camera, bool viewFlag) {
    const char16_t* title = window->GetTitle();
    if (title == nullptr) return;  // not remembered: the next frame tries again
    SharedStateBlock* shared = g_lifeCycle.sharedState;
    const std::uint8_t inside = InsideView(title, viewFlag) ? 1 : 0;
    if (inside != shared->eyeInCockpit) {
        shared->eyeInCockpit = inside;
        if (g_lifeCycle.flightModel.View) g_lifeCycle.flightModel.View(inside);
        gauge::set_named_variable_value(gauge::check_named_variable("INPIT"), inside ? 1.0 : 0.0);
    }
    s.lastCamera = camera;
    if (inside) {
        FindCurrentCameraEyepoint();
    } else {
        s.cameraEyeDefinition = {0.0f, 0.0f, 0.0f};
    }
}

void UpdateInsideEye(CameraSeatState& s, pdk::ICamera* camera) {
    pdk::Float3 offset{0.0f, 0.0f, 0.0f};
    camera->GetOffset(&offset);
    const Vector3f& d = s.cameraEyeDefinition;
    s.eyePosition = {offset.x + d.x, offset.y + (d.y - kDefaultEyepointY),
                     offset.z + (d.z - kDefaultEyepointZ)};
    pdk::Float3 rotation{0.0f, 0.0f, 0.0f};
    camera->GetRotation(&rotation);
    SetCameraOffset(s, 0.0, 0.0, 0.0);
    gauge::set_named_variable_value(s.cameraLookAz, static_cast<double>(rotation.z));
}

void UpdateOutsideEye(CameraSeatState& s) {
    const simfn::EarsLlapbhGetFn eyepoint = g_lifeCycle.simulator.ears_llapbh_get;
    if (eyepoint == nullptr) return;
    // The pose of the frame before the latest; until there is one, the
    // aircraft's position is not known and the camera variables wait.
    const RawPose& aircraft = g_frame.previousRaw;
    if (aircraft.latitude == 0.0 && aircraft.longitudeDeg == 0.0) return;
    const simfn::EyepointRecord* eye = eyepoint(nullptr);
    Vector3f body;
    if (eye == nullptr || !OutsideEyeInBodyAxes(aircraft, *eye, &body)) return;
    s.eyePosition = body;
    SetCameraOffset(s, body.x, body.y, body.z);
}

}  // namespace

void UpdateCameraSeat() {
    CameraSeatState& s = g_cameraSeat;
    if (!s.variablesRegistered) RegisterCameraVariables(s);
    pdk::IWindowService* service = g_lifeCycle.windowService;
    if (service == nullptr || g_lifeCycle.sharedState == nullptr) return;
    pdk::IWindow* window = service->GetCurrentWindow();
    if (window == nullptr) return;
    pdk::ICamera* camera = window->GetCamera();
    if (camera == nullptr) return;
    const bool viewFlag = camera->IsVirtualCockpit();
    if (camera != s.lastCamera) DecideView(s, window, camera, viewFlag);
    if (g_lifeCycle.sharedState->eyeInCockpit) {
        UpdateInsideEye(s, camera);
    } else {
        UpdateOutsideEye(s);
    }
}

void ResetCameraSeat() { g_cameraSeat = CameraSeatState{}; }
