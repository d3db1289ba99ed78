// The names of the channels' volume variables, built once, and the silence
// that the silence rule and the pause notification both write.
#include "flightmodel/sound/sound_channels.h"

#include <array>

#include "flightmodel/model/frame/sys_calls.h"
#include "interface/sentinels.h"

namespace {

constexpr int kSoundChannels = 41;

struct VariableName {
    char text[16];
};

constexpr VariableName ChannelVariable(int channel, const char* suffix) {
    VariableName name{};
    int i = 0;
    for (const char* p = "XMLSND"; *p != '\0'; ++p) name.text[i++] = *p;
    if (channel >= 10) name.text[i++] = static_cast<char>('0' + channel / 10);
    name.text[i++] = static_cast<char>('0' + channel % 10);
    for (const char* p = suffix; *p != '\0'; ++p) name.text[i++] = *p;
    return name;
}

constexpr std::array<VariableName, kSoundChannels> kVolumeNames = [] {
    std::array<VariableName, kSoundChannels> names{};
    for (int channel = 1; channel <= kSoundChannels; ++channel)
        names[channel - 1] = ChannelVariable(channel, "_VOL");
    return names;
}();

}  // namespace

void SilenceAllChannels() {
    for (const VariableName& volume : kVolumeNames)
        CallSetLVarValue(volume.text, "enum", sentinel::kSilentVolume);
}
