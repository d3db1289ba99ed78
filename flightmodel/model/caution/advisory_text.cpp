// What the advisory texts share: the screen text through the systems
// module, the latches, the bounded formatter and the shared time.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "flightmodel/model/caution/advisory_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

// Sends texts to the screen and gates repeats through latches in g_advisories, where 0 means armed
// and any other value holds the text back. Formatted texts share one buffer there, so each must be
// shown before the next FormatAdvisory call overwrites it.
void ShowAdvisory(const char* text, int seconds) {
    CallSimText(text, static_cast<int>(std::strlen(text)) + 1, seconds);
}

bool AdvisoryOnce(int latch, bool condition, const char* text, int seconds) {
    double& l = g_advisories.latches[latch];
    if (l != 0.0 || !condition) return false;
    ShowAdvisory(text, seconds);
    l = 1.0;
    return true;
}

void RearmAdvisory(int latch, bool condition) {
    double& l = g_advisories.latches[latch];
    // Exactly 1 is re-armed; a latch already at 0 needs no change.
    if (l == 1.0 && condition) l = 0.0;
}

int FormatAdvisory(const char* format, ...) {
    char* buffer = g_advisories.text;
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, kAdvisoryTextBytes, format, args);
    va_end(args);
    if (written < 0) {
        buffer[0] = '\0';
        return -1;
    }
    // vsnprintf returns the uncut length, so the buffer is measured instead: a 300-character text
    // gives 259 here, not 300.
    return static_cast<int>(std::strlen(buffer));
}

void TakeSharedAdvisoryTime() { g_advisories.lastAdvisoryTime = g_simState.zuluTime; }

double SecondsSinceSharedAdvisory() {
    return ZuluSecondsSince(g_simState.zuluTime, g_advisories.lastAdvisoryTime);
}
