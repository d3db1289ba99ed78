// The configuration window: 699 x 733, centred over the simulator's main
// window and kept on the screen, with every control at its place.
#include <algorithm>
#include <string>

#include "configmenu/config_menu_records.h"
#include "configmenu/config_window.h"
#include "platform/gauge.h"
#include "platform/text.h"
#include "platform/win.h"

namespace {

// ReleaseConfigWindow unregisters the class by the same text written out again, so a change here
// must be made there too.
constexpr const char16_t* kClassName = u"ZR5BPRXCM";
constexpr const char16_t* kTitle = u"ZR-5B PRX Configuration Menu";
constexpr std::uint32_t kWindowStyle = 0xC2000800u;  // pop-up child, clips children, no caption
constexpr std::int32_t kWidth = 699;
constexpr std::int32_t kHeight = 733;
// With the simulator's window at 0,0 and 1080 high, y becomes (1080 - 693) / 2 = 193.
constexpr std::int32_t kCentringHeight = 693;  // the height the window is centred and kept on screen with
// The id must match the icon entry that resources.cpp hands to the platform.
constexpr std::uint16_t kIconResource = 8192;
constexpr std::uint32_t kChild = win::WS_CHILD | win::WS_VISIBLE;

// Each control becomes a visible child of g_configWindow.window, so that handle must be set before
// the first call. An id of 0 is for controls that are reached by their stored handle instead.
win::HWND Control(const char16_t* className, const char16_t* text, std::uint32_t style, std::int32_t x,
                  std::int32_t y, std::int32_t width, std::int32_t height, std::int32_t id = 0,
                  std::uint32_t exStyle = 0) {
    return win::CreateWindowEx(exStyle, className, text, kChild | style, x, y, width, height,
                               g_configWindow.window, win::ControlId(static_cast<std::uintptr_t>(id)),
                               g_menuModule.instance, nullptr);
}

void SetFont(win::HWND control, win::HFONT font) {
    // The final 1 asks the control to redraw at once. The control does not take over the font,
    // which ReleaseConfigWindow deletes after the window is gone.
    win::SendMessage(control, win::WM_SETFONT, reinterpret_cast<win::WPARAM>(font), 1);
}

win::HFONT SegoeUi(std::int32_t height) {
    // A positive height asks for the height of the character cell, and 500 is a medium weight.
    return win::CreateFont(height, 0, 0, 0, 500, 0, 0, 0, win::DEFAULT_CHARSET, win::OUT_TT_PRECIS,
                           win::CLIP_DEFAULT_PRECIS, win::DEFAULT_QUALITY, win::DEFAULT_PITCH, u"Segoe UI");
}

void CreateRow(std::int32_t id, FailureRow& row) {
    // The control id also sets the row's place, 40 pixels per id: an id of 12 gives a top of 235
    // and an edit top of 241. The 6 pixels between them centre the 24-pixel edits on the 36-pixel
    // boxes.
    const std::int32_t top = id * 40 - 245;
    const std::int32_t editTop = id * 40 - 239;
    row.enableBox = Control(u"BUTTON", row.displayName.c_str(), win::BS_AUTO3STATE, 20, top, 140, 36, id);
    // WS_GROUP starts a new radio group here, and Low and High join it by being created next
    // without that style. Creating them in another order would mix the damage levels of
    // neighbouring rows.
    row.randomRadio =
        Control(u"BUTTON", u"Random", win::BS_AUTORADIOBUTTON | win::WS_GROUP, 435, top, 100, 36);
    row.lowRadio = Control(u"BUTTON", u"Low", win::BS_AUTORADIOBUTTON, 546, top, 75, 36);
    row.highRadio = Control(u"BUTTON", u"High", win::BS_AUTORADIOBUTTON, 630, top, 100, 36);
    row.timeToFailEdit = Control(u"EDIT", u"", 0, 177, editTop, 110, 24, 0, win::WS_EX_CLIENTEDGE);
    row.failWithinEdit = Control(u"EDIT", u"", 0, 306, editTop, 110, 24, 0, win::WS_EX_CLIENTEDGE);
    for (win::HWND c : {row.enableBox, row.randomRadio, row.lowRadio, row.highRadio, row.timeToFailEdit,
                        row.failWithinEdit})
        SetFont(c, g_configWindow.font20);
}

}  // namespace

// Returns 1 with the window built but still hidden, or 0 after a message box. RunConfigDialog
// calls ReleaseConfigWindow in both cases, so the early returns free nothing themselves. The
// settings variables must be registered beforehand, since their ids and the failure rows are read
// here.
int CreateConfigWindow() {
    ConfigWindow& w = g_configWindow;
    const win::HINSTANCE instance = g_menuModule.instance;

    w.mainWindow = win::FindWindow(u"FS98MAIN", nullptr);
    // The brushes come before the class because the white one is its background.
    w.whiteBrush = win::CreateSolidBrush(kWhite);
    w.orangeBrush = win::CreateSolidBrush(kOrange);

    win::WNDCLASSEX cls{};
    cls.size = sizeof cls;
    cls.style = win::CS_HREDRAW | win::CS_VREDRAW;
    cls.wndProc = ConfigWndProc;
    cls.instance = instance;
    // A null instance selects the system's own arrow, while the icons come from this module's
    // resources.
    cls.cursor = win::LoadCursor(nullptr, win::IDC_ARROW);
    cls.icon = win::LoadIcon(instance, kIconResource);
    cls.smallIcon = win::LoadIcon(instance, kIconResource);
    cls.background = w.whiteBrush;
    cls.className = kClassName;
    // Registration also fails while the class is still registered from an earlier opening, which
    // is why ReleaseConfigWindow unregisters it after every run.
    if (win::RegisterClassEx(&cls) == 0) {
        win::MessageBox(nullptr, u"The system failed to register the window class.", u"Initialization Error",
                        win::MB_ICONERROR);
        return 0;
    }

    win::RECT main{};
    win::GetWindowRect(w.mainWindow, &main);
    // Over a window of 1920 x 1080 at 0,0 this gives x = (1920 - 699) / 2 = 610. An all-zero
    // rectangle gives negative results, which are raised to 0.
    std::int32_t x = std::max(main.left + (main.right - main.left - kWidth) / 2, 0);
    std::int32_t y = std::max(main.top + (main.bottom - main.top - kCentringHeight) / 2, 0);
    const std::int32_t screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    const std::int32_t screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
    // The metrics describe the primary screen. With the simulator at 1920 to 3840 on a second
    // screen, x starts as 2530 and is pulled back to 1920 - 699 = 1221.
    if (x + kWidth > screenWidth) x = screenWidth - kWidth;
    if (y + kCentringHeight > screenHeight) y = screenHeight - kCentringHeight;
    // The style lacks WS_VISIBLE, so nothing shows until RunConfigDialog does so. Messages sent
    // during this call reach ConfigWndProc before w.window is assigned.
    w.window = win::CreateWindowEx(0, kClassName, kTitle, kWindowStyle, x, y, kWidth, kHeight, w.mainWindow,
                                   nullptr, instance, nullptr);
    if (w.window == nullptr) {
        win::MessageBox(nullptr, u"The system failed to create the window.", u"Initialization Error",
                        win::MB_ICONERROR);
        return 0;
    }

    // Both fonts must exist before the rows are made, as CreateRow applies font20 itself.
    w.font20 = SegoeUi(20);
    w.font28 = SegoeUi(28);
    w.buttons[0] = Control(u"BUTTON", u"Cancel", win::BS_PUSHBUTTON, 19, 678, 94, 36, kCancelId);
    w.buttons[1] =
        Control(u"BUTTON", u"Set to Full Realism", win::BS_PUSHBUTTON, 308, 678, 144, 36, kFullRealismId);
    w.buttons[2] = Control(u"BUTTON", u"Save", win::BS_PUSHBUTTON, 472, 678, 94, 36, kSaveId);
    w.buttons[3] = Control(u"BUTTON", u"Apply", win::BS_PUSHBUTTON, 586, 678, 94, 36, kApplyId);
    w.trackbar = Control(u"msctls_trackbar32", u"", win::TBS_AUTOTICKS, 12, 90, 675, 30);
    w.scaleLabels[0] = Control(u"STATIC", u"No Failures", win::SS_LEFT, 19, 118, 75, 20);
    w.scaleLabels[1] = Control(u"STATIC", u"Realistic", win::SS_LEFT, 320, 118, 75, 20);
    w.scaleLabels[2] = Control(u"STATIC", u"Poor Maintenance", win::SS_LEFT, 559, 118, 125, 20);
    // The range goes in before the position, because the trackbar limits a position to its current
    // range.
    win::SendMessage(w.trackbar, win::TBM_SETRANGE, 1, win::MAKELPARAM(0, 10));
    const double realism = gauge::get_named_variable_value(g_optionIds.realism);
    // The variable holds a tenth of the slider's position: 0.5 puts the slider at 5, the middle of
    // the scale.
    win::SendMessage(w.trackbar, win::TBM_SETPOS, 1, text::SaturateInt32(realism * 10.0));

    // The index i ties together the box, its entry in kOptionFlags and the variable id that
    // RegisterSettingsVariables stored.
    for (int i = 0; i < kOptionFlagCount; ++i) {
        const OptionFlag& o = kOptionFlags[i];
        w.optionBoxes[i] =
            Control(u"BUTTON", o.label, win::BS_AUTOCHECKBOX, o.x, o.y, o.width, 36, o.controlId);
        // Only exactly 1.0 ticks the box; any other value leaves it clear.
        if (gauge::get_named_variable_value(g_optionIds.flags[i]) == 1.0)
            win::SendMessage(w.optionBoxes[i], win::BM_SETCHECK, win::BST_CHECKED, 0);
    }

    // The row is taken by reference so that the new handles land in the table, where
    // FillFailureRows and EnableFailureControls look for them.
    for (auto& [id, row] : g_failureRowTable) CreateRow(id, row);

    w.headings[0] = Control(u"STATIC", u"Overall Realism", win::SS_LEFT, 19, 58, 150, 30);
    w.headings[1] = Control(u"STATIC", u"Enable Failure", win::SS_LEFT, 18, 202, 130, 30);
    w.headings[2] = Control(u"STATIC", u"Time to Fail", win::SS_LEFT, 176, 202, 120, 30);
    w.headings[3] = Control(u"STATIC", u"Fail within", win::SS_LEFT, 305, 202, 120, 30);
    w.headings[4] = Control(u"STATIC", u"Damage Level", win::SS_LEFT, 434, 202, 120, 30);
    w.title = Control(u"STATIC", u"Failures", win::SS_LEFT, 315, 7, 70, 30);
    FillFailureRows();

    // The failure rows are absent here because CreateRow has already set their font.
    SetFont(w.window, w.font20);
    for (win::HWND c : w.buttons) SetFont(c, w.font20);
    SetFont(w.trackbar, w.font20);
    for (win::HWND c : w.optionBoxes) SetFont(c, w.font20);
    for (win::HWND c : w.scaleLabels) SetFont(c, w.font20);
    for (win::HWND c : w.headings) SetFont(c, w.font28);
    SetFont(w.title, w.font28);

    // At zero realism the option boxes and all rows are greyed out. Otherwise the states left by
    // FillFailureRows stand.
    if (realism == 0.0) EnableFailureControls(false);
    return 1;
}
