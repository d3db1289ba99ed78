// The names of the channels' variables, built once, and the silence that
// the silence rule and the pause notification both write.
#include "flightmodel/sound/sound_channels.h"

#include <array>

#include "flightmodel/model/frame/sys_calls.h"

namespace {

constexpr const char* kUnit = "enum";

// The longest name, such as XMLSND41_VOL, takes 12 characters, which leaves room for the
// terminating zero.
struct VariableName {
    char text[16];
};

// Channel 7 with "_VOL" gives XMLSND7_VOL, without a leading zero; channel 41 gives XMLSND41_VOL.
// The zeroed buffer supplies the terminator, and two digits suffice up to channel 99.
constexpr VariableName ChannelVariable(int channel, const char* suffix) {
    VariableName name{};
    int i = 0;
    for (const char* p = "XMLSND"; *p != '\0'; ++p) name.text[i++] = *p;
    if (channel >= 10) name.text[i++] = static_cast<char>('0' + channel / 10);
    name.text[i++] = static_cast<char>('0' + channel % 10);
    for (const char* p = suffix; *p != '\0'; ++p) name.text[i++] = *p;
    return name;
}

using ChannelNames = std::array<VariableName, kSoundChannels>;

// Channel n sits at index n - 1, the offset that the accessors below apply again.
constexpr ChannelNames Names(const char* suffix) {
    ChannelNames names{};
    for (int channel = 1; channel <= kSoundChannels; ++channel)
        names[channel - 1] = ChannelVariable(channel, suffix);
    return names;
}

// Built at compile time, so the writes in each frame format no text.
constexpr ChannelNames kPlayNames = Names("");
constexpr ChannelNames kVolumeNames = Names("_VOL");
constexpr ChannelNames kPanNames = Names("_PAN");

}  // namespace

// The channel is not checked against 1..41 before it indexes the table.
void SetChannelPlay(int channel, double command) {
    CallSetLVarValue(kPlayNames[channel - 1].text, kUnit, command);
}

void SetChannelVolume(int channel, double volume) {
    CallSetLVarValue(kVolumeNames[channel - 1].text, kUnit, volume);
}

void SetChannelPan(int channel, double pan) { CallSetLVarValue(kPanNames[channel - 1].text, kUnit, pan); }

double ReadChannelPlay(int channel) { return CallGetSimVarValue('L', kPlayNames[channel - 1].text, kUnit); }

// Play commands and pans keep their last values; only the volumes change, without the attenuation
// offset.
void SilenceAllChannels() {
    for (const VariableName& volume : kVolumeNames) CallSetLVarValue(volume.text, kUnit, kSilence);
}
