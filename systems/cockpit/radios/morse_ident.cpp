/*
 * Turns a station ident into a playable sound held in memory. Each character is looked up as a
 * string of dots and dashes, which become runs of tone and silence appended to one growing sample
 * buffer. That buffer is then copied behind a hand-written WAV header, and the whole image goes to
 * the sound kit. The header fields, the frame rate and the sample layout describe the same data,
 * so a change to one must be carried through to the others.
 */
#include "systems/cockpit/radios/morse_ident.h"

#include <cmath>
#include <cstring>

#include "platform/win.h"

namespace {

constexpr std::uint32_t kFramesPerSecond = 44100;
// Two channels of two bytes each.
constexpr std::uint32_t kBytesPerFrame = 4;
// The RIFF part takes 12 bytes, the format chunk 24 and the data chunk's head 8.
constexpr std::uint32_t kHeaderBytes = 44;

// International Morse code of A to Z, then 0 to 9.
constexpr const char* kLetters[26] = {".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
                                      ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
                                      "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
constexpr const char* kDigits[10] = {"-----", ".----", "..---", "...--", "....-",
                                     ".....", "-....", "--...", "---..", "----."};

// An unknown character yields an empty code, so MorseEncode's element loop does not run for it.
const char* CodeOf(char c) {
    if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
    if (c >= 'a' && c <= 'z') return kLetters[c - 'a'];
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    return "";
}

void Units(std::vector<std::int16_t>& samples, int on, int count) {
    for (int i = 0; i < count; ++i) MorseTone(samples, on);
}

// Copies the value in the machine's own byte order, which on Windows is the little-endian order
// WAV needs, and moves the caller's pointer on.
void Put16(std::uint8_t*& at, std::uint16_t v) {
    std::memcpy(at, &v, sizeof v);
    at += sizeof v;
}

void Put32(std::uint8_t*& at, std::uint32_t v) {
    std::memcpy(at, &v, sizeof v);
    at += sizeof v;
}

void PutTag(std::uint8_t*& at, const char* tag) {
    std::memcpy(at, tag, 4);
    at += 4;
}

}  // namespace

void MorseTone(std::vector<std::int16_t>& samples, int on) {
    for (std::uint32_t i = 0; i < kMorseUnitFrames; ++i) {
        // The phase restarts with each unit, but 0.1 s holds 135 whole cycles of 1350 Hz, so the
        // units of a dash join without a jump. The peak stays below the 16-bit limit of 32767.
        const double tone = std::sin(static_cast<double>(i) / 44100.0 * 6.283185307 * 1350.0) * on * 27851.95;
        const auto sample = static_cast<std::int16_t>(std::trunc(tone));
        samples.push_back(sample);
        samples.push_back(sample);
    }
}

void MorseEncode(std::vector<std::int16_t>& samples, const char* ident) {
    for (const char* c = ident; *c != '\0'; ++c) {
        for (const char* element = CodeOf(*c); *element != '\0'; ++element) {
            Units(samples, 1, *element == '-' ? 3 : 1);
            Units(samples, 0, 1);
        }
        // With the unit after the last element this makes a gap of three.
        Units(samples, 0, 2);
    }
    Units(samples, 0, 4);
}

// Overwrites out without releasing what it held, so the caller releases the old sound first, as
// SoundIdent does.
void CreateMorseSound(const char* ident, soundkit::Sound** out) {
    win::OutputDebugString("Morse Create\n");
    std::vector<std::int16_t> samples;
    MorseEncode(samples, ident);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> wav(kHeaderBytes + dataBytes);
    std::uint8_t* at = wav.data();
    PutTag(at, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    Put32(at, 36 + dataBytes);
    PutTag(at, "WAVE");
    PutTag(at, "fmt ");
    Put32(at, 16);
    Put16(at, 1);  // PCM
    Put16(at, 2);  // channels
    Put32(at, kFramesPerSecond);
    Put32(at, kFramesPerSecond * kBytesPerFrame);
    Put16(at, kBytesPerFrame);
    Put16(at, 16);  // bits per sample
    PutTag(at, "data");
    Put32(at, dataBytes);
    std::memcpy(at, samples.data(), dataBytes);
    *out = soundkit::CreateFromMemory(wav.data(), wav.size());
    win::OutputDebugString("Morse Created\n");
}
