// The configuration window: its creation and release, its procedure, and
// the steps that fill it from the settings variables, write it back into
// them and enable its controls.
#pragma once

#include <cstdint>

#include "platform/winui.h"

struct FailureRow;

// 1 when the window and its controls exist, 0 after an error box.
int CreateConfigWindow();
void ReleaseConfigWindow();
win::LRESULT ConfigWndProc(win::HWND window, std::uint32_t message, win::WPARAM wParam, win::LPARAM lParam);

// Each row's box, active edit and damage-level radio from its variables.
void FillFailureRows();
// The window's boxes, trackbar and rows into the variables.
void ApplySettings();
// The option boxes and the rows' controls on or off; on, as each row's box stands.
void EnableFailureControls(bool enable);
// A row's edits and radios as its box stands.
void EnableRowByMode(const FailureRow& row);
