// The compressor-stall bangs and the stall variants handed to the engines.
// Both engines bang on channels 16 and 17 to the engine model's rhythm; each
// bang draws one of three variants at random (the third has no channel of
// its own), and a change of variant tells the engine model to cut that
// engine's thrust for a frame.
#include <cmath>

#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/sound/sound_channels.h"
#include "flightmodel/sound/sound_parts.h"
#include "flightmodel/sound/sound_records.h"
#include "platform/crt.h"

namespace {

struct StallVariables {
    const char* names[3];
};

constexpr StallVariables kStallVariables[2] = {{{"LEFT_STALL1", "LEFT_STALL2", "LEFT_STALL3"}},
                                               {{"RIGHT_STALL1", "RIGHT_STALL2", "RIGHT_STALL3"}}};

// 1 to the variant's variable (none for -1), 0 to the others, in the order 1, 2, 3.
void WriteStallVariables(int i, int variant) {
    for (int v = 0; v < 3; ++v)
        CallSetLVarValue(kStallVariables[i].names[v], "enum", v == variant ? 1.0 : 0.0);
}

void StallBangs(int i, const SoundTerms& t) {
    SoundState& s = g_soundState;
    if (g_engines[i].popStall == 1.0) {
        const double volume = (t.inside == 1.0 ? 0.0 : -t.distanceTerm) - t.attenuationOffset;
        SetChannelVolume(16, volume);
        SetChannelVolume(17, volume);
        if (g_engineModel.soundPulse == 1.0) {
            const int r = crt::rand() % 3;
            s.stallVariant[i] = r;
            if (r < 2) SetChannelPlay(16 + r, kSoundPlay);
            WriteStallVariables(i, r);
        }
        s.stallSoundLatch[i] = 1.0;
    } else if (s.stallSoundLatch[i] == 1.0 && g_engines[i].popStall == 0.0) {
        SetChannelPlay(16, kSoundStop);
        SetChannelPlay(17, kSoundStop);
        WriteStallVariables(i, -1);
        s.stallSoundLatch[i] = 0.0;
    }
}

void VariantChange(int i) {
    SoundState& s = g_soundState;
    g_soundFeedback.stallVariantChange[i] = std::fabs(s.stallVariant[i] - s.previousStallVariant[i]);
    s.previousStallVariant[i] = s.stallVariant[i];
}

}  // namespace

void CompressorStallBangs(const SoundTerms& t) {
    StallBangs(0, t);
    StallBangs(1, t);
}

// A frame without a new draw, or a draw that repeats the last variant, is no change.
void StallVariantChanges(const SoundTerms&) {
    VariantChange(1);
    VariantChange(0);
}
