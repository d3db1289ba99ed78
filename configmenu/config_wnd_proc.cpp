// The window's procedure: the orange title band, the static colours, the
// trackbar, the rows' boxes and the four buttons.
#include <algorithm>

#include "configmenu/config_menu_records.h"
#include "configmenu/config_window.h"
#include "configmenu/settings_file.h"
#include "platform/text.h"
#include "platform/win.h"

namespace {

// The text colours go into the device context, while the returned brush fills the rest of the
// control's background; the two must match or the text sits in a box of another colour.
win::LRESULT StaticColours(win::HWND window, win::WPARAM wParam, win::LPARAM lParam) {
    const ConfigWindow& w = g_configWindow;
    const auto dc = reinterpret_cast<win::HDC>(wParam);
    const auto control = reinterpret_cast<win::HWND>(lParam);
    const auto white = reinterpret_cast<win::LRESULT>(win::GetStockObject(win::WHITE_BRUSH));
    if (std::find(std::begin(w.headings), std::end(w.headings), control) != std::end(w.headings)) {
        win::SetTextColor(dc, kOrange);
        win::SetBkColor(dc, kWhite);
        return white;
    }
    if (control == w.title) {
        win::SetTextColor(dc, kWhite);
        win::SetBkColor(dc, kOrange);
        return reinterpret_cast<win::LRESULT>(w.orangeBrush);
    }
    char16_t className[32];
    win::GetClassName(control, className, 32);
    // A disabled or read-only edit field also sends WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT; it
    // keeps the default colours.
    if (text::CompareNoCase(className, u"Edit") == 0)
        return win::DefWindowProc(window, win::WM_CTLCOLORSTATIC, wParam, lParam);
    win::SetTextColor(dc, kBlack);
    win::SetBkColor(dc, kWhite);
    return white;
}

// The variables are set first, so they hold the new values even when saving fails. Unlike Apply,
// the window stays open.
void Save(win::HWND window) {
    ApplySettings();
    if (SaveSettings())
        win::MessageBox(window, u"Settings saved.", u"Success", win::MB_ICONINFORMATION);
    else
        win::MessageBox(window, u"An error occured saving your settings.", u"Error", win::MB_ICONERROR);
}

// Nothing reaches the variables before Apply or Save.
void SetToFullRealism() {
    const ConfigWindow& w = g_configWindow;
    for (const auto& [id, row] : g_failureRowTable)
        win::SendMessage(row.enableBox, win::BM_SETCHECK, win::BST_UNCHECKED, 0);
    for (int i = 0; i < kOptionFlagCount; ++i) {
        // Id 10 is the TEXT flag, Instructor Mode, the one option box that full realism clears.
        const bool instructorMode = kOptionFlags[i].controlId == 10;
        win::SendMessage(w.optionBoxes[i], win::BM_SETCHECK,
                         instructorMode ? win::BST_UNCHECKED : win::BST_CHECKED, 0);
    }
    // The trackbar counts in tenths, so 5 becomes a realism of 0.5 when applied; the 1 asks for a
    // redraw.
    win::SendMessage(w.trackbar, win::TBM_SETPOS, 1, 5);
    // Setting checks and the position by message sends no click or scroll notification, so the
    // controls must be brought into step here.
    EnableFailureControls(true);
}

void Command(win::HWND window, std::int32_t id) {
    // A click has already moved the row's box on (unchecked, checked, indeterminate).
    if (id >= kFirstRowId && id <= kLastRowId) {
        // at() throws for an id that has no row, so the range test has to come first.
        EnableRowByMode(g_failureRowTable.at(id));
        return;
    }
    switch (id) {
        case kCancelId:
            // Closing goes by WM_CLOSE, as the title bar's close button does, so both end in the
            // same DestroyWindow.
            win::SendMessage(window, win::WM_CLOSE, 0, 0);
            break;
        case kApplyId:
            ApplySettings();
            win::SendMessage(window, win::WM_CLOSE, 0, 0);
            break;
        case kSaveId:
            Save(window);
            break;
        case kFullRealismId:
            SetToFullRealism();
            break;
        default:
            break;
    }
}

}  // namespace

win::LRESULT ConfigWndProc(win::HWND window, std::uint32_t message, win::WPARAM wParam, win::LPARAM lParam) {
    const ConfigWindow& w = g_configWindow;
    switch (message) {
        case win::WM_PAINT: {
            win::PAINTSTRUCT paint{};
            // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
            const win::HDC dc = win::BeginPaint(window, &paint);
            const win::RECT band{0, 0, 715, 45};
            win::FillRect(dc, &band, w.orangeBrush);
            win::EndPaint(window, &paint);
            return win::DefWindowProc(window, message, wParam, lParam);
        }
        case win::WM_CTLCOLORSTATIC:
            return StaticColours(window, wParam, lParam);
        case win::WM_HSCROLL:
            // For a trackbar, lParam carries the handle of the control. Position 0 switches the
            // failure controls off, any other position switches them on.
            if (reinterpret_cast<win::HWND>(lParam) == w.trackbar)
                EnableFailureControls(win::SendMessage(w.trackbar, win::TBM_GETPOS, 0, 0) != 0);
            return 0;
        case win::WM_COMMAND:
            // The high word is the notification code and the low word the control id. Edit fields
            // send WM_COMMAND too, for instance on each change of text, so only clicks pass.
            if (win::HIWORD(wParam) == win::BN_CLICKED) Command(window, win::LOWORD(wParam));
            return 0;
        case win::WM_CLOSE:
            win::DestroyWindow(window);
            return 0;
        case win::WM_DESTROY:
            // Posts WM_QUIT, on which GetMessage returns 0, the usual end of a modal message loop.
            win::PostQuitMessage(0);
            return 0;
        default:
            return win::DefWindowProc(window, message, wParam, lParam);
    }
}
