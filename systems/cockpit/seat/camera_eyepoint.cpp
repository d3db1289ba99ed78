// The current camera's definition: a simulator-wide camera from the user's
// cameras.cfg sits at the default eyepoint; one of the aircraft's own
// cameras in aircraft.cfg is offset from it by its "InitialXyz".
#include <cstdio>
#include <string>

#include "platform/text.h"
#include "platform/win.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/initial_xyz.h"

namespace {

constexpr std::uint32_t kValueSize = 64;
constexpr const char16_t* kNoCamera = u"NOCAM";
constexpr const char16_t* kSimulatorCameras = u"\\Lockheed Martin\\Prepar3D v4\\cameras.cfg";
constexpr const char16_t* kAircraftCameras = u"SimObjects\\Airplanes\\ZT_ZR5_B\\aircraft.cfg";
constexpr int kCameraSections = 25;

std::u16string Section(const char* format, int n) {
    char name[40];
    std::snprintf(name, sizeof name, format, n);
    return text::Widen(name);
}

// Reads the section's title (the key is written with its trailing blank);
// true when it is the camera's name.
bool TitleMatches(const std::u16string& section, const std::u16string& file, const char16_t* name,
                  char16_t (&title)[kValueSize]) {
    win::GetPrivateProfileString(section.c_str(), u"Title ", kNoCamera, title, kValueSize, file.c_str());
    return text::Compare(title, name) == 0;
}

// The simulator-wide file's sections 001 to 025; the last title read.
void SearchSimulatorCameras(const char16_t* name, char16_t (&title)[kValueSize]) {
    text::Copy(title, kValueSize, kNoCamera);
    char16_t folder[win::MAX_PATH];
    if (!win::GetFolderPath(win::KnownFolder::RoamingAppData, folder)) return;
    const std::u16string file = std::u16string(folder) + kSimulatorCameras;
    for (int n = 1; n <= kCameraSections; ++n)
        if (TitleMatches(Section("CameraDefinition.%03d", n), file, name, title)) return;
}

// The aircraft's file in the order .0, .001, .1, .002, ... .24, .025; the
// matching section, or an empty name.
std::u16string SearchAircraftCameras(const char16_t* name) {
    const std::u16string file = kAircraftCameras;
    char16_t title[kValueSize];
    for (int n = 0; n < kCameraSections; ++n) {
        for (const std::u16string& section :
             {Section("CameraDefinition.%d", n), Section("CameraDefinition.%03d", n + 1)})
            if (TitleMatches(section, file, name, title)) return section;
    }
    return {};
}

}  // namespace

void FindCurrentCameraEyepoint() {
    CameraSeatState& s = g_cameraSeat;
    if (s.lastCamera == nullptr) return;
    char16_t name[win::MAX_PATH] = {};
    s.lastCamera->GetCameraName(name, win::MAX_PATH);

    char16_t title[kValueSize];
    SearchSimulatorCameras(name, title);
    // A match, or a full file of 25 cameras without one.
    if (text::Compare(title, kNoCamera) != 0) {
        s.cameraEyeDefinition = {0.0f, kDefaultEyepointY, kDefaultEyepointZ};
        return;
    }

    // Without a match or a usable "InitialXyz" the definition stays as it was.
    const std::u16string section = SearchAircraftCameras(name);
    if (section.empty()) return;
    char16_t value[kValueSize];
    win::GetPrivateProfileString(section.c_str(), u"InitialXyz", kNoCamera, value, kValueSize,
                                 kAircraftCameras);
    float xyz[3];
    if (text::Compare(value, kNoCamera) == 0 || !ParseInitialXyz(value, xyz)) return;
    s.cameraEyeDefinition = {xyz[0], xyz[1] + kDefaultEyepointY, xyz[2] + kDefaultEyepointZ};
}
