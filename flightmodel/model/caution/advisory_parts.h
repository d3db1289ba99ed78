// The parts of the advisory step, and what its texts share: the latches,
// the sending of a text and the times of the re-arm tests.
#pragma once

// The three tables of texts in their order: the failures; the engine
// malfunctions (with realistic engines only); the remaining texts.
void SendFailureAdvisories();
void SendEngineAdvisories();
void SendFlightAdvisories();

// Shows the text on the screen for the given seconds, its byte count the
// text's length and its terminating zero. Unbound, nothing is shown.
void ShowAdvisory(const char* text, int seconds);
// Shows the text when its latch is 0 and the condition holds, and sets the
// latch to 1 (also when nothing could be shown); returns whether it did.
bool AdvisoryOnce(int latch, bool condition, const char* text, int seconds);
// A shown text is armed again when the condition holds.
void RearmAdvisory(int latch, bool condition);
// Formats into the advisory text buffer, cut at its 260 bytes with the
// terminating zero; returns the number of characters in the buffer, or -1
// on an error (the buffer is then empty).
int FormatAdvisory(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The time the group of texts that share it last showed one, and the
// seconds since then (passing midnight counts forward).
void TakeSharedAdvisoryTime();
double SecondsSinceSharedAdvisory();
