// A cockpit control's click: restarted when it still sounds, placed at the
// aircraft and the control, and heard only in the control's own seat.
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/connection/connection_records.h"

void PlayControlSound(int slot) {
    if (slot < 0 || slot >= kControlSoundSlots) return;
    CockpitSoundTable& t = g_cockpitSounds;
    pdk::ISound* sound = t.sound[slot];
    if (sound == nullptr) return;
    const double z = static_cast<double>(g_cameraSeat.eyePosition.z);
    const bool heard = slot < kFirstRearSoundSlot ? z >= kFrontSeatMinZ : z < kFrontSeatMinZ;
    if (!heard) return;
    if (sound->QueryPlaying() == 0) sound->Reset();
    const AircraftPose& pose = g_frame.pose;
    sound->SetWorldPosition(pose.longitude, pose.altitude, pose.latitude);
    const double* ft = t.positionFt[slot];
    sound->SetOffset(ft[0], ft[1], ft[2]);
    sound->SetOrientation(pose.pitch, pose.bank, pose.heading);
    sound->SetRange(0, kClickSoundRange);
    sound->Play();
}
