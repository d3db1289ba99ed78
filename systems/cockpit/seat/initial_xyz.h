// The three numbers of a camera definition's "InitialXyz" value.
#pragma once

// Reads a number, skips one character, reads the next, and so on for three
// numbers, as the configuration's "x, y, z" form is written; characters
// after the third are ignored. False, with xyz untouched, when the text
// does not give three finite numbers that way.
bool ParseInitialXyz(const char16_t* text, float xyz[3]);
