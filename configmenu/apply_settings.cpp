// The window into the settings variables: the option boxes as 0 or 1, the
// trackbar as tenths, and for each row its level, mode and time in minutes
// (0 to 240; text that does not start with a number is 0).
#include <algorithm>

#include "configmenu/config_menu_records.h"
#include "configmenu/config_window.h"
#include "platform/gauge.h"
#include "platform/text.h"

namespace {

constexpr std::int32_t kMaxMinutes = 240;

bool Checked(win::HWND box) { return win::SendMessage(box, win::BM_GETCHECK, 0, 0) == win::BST_CHECKED; }

double Minutes(win::HWND edit) {
    char16_t text[256];
    win::GetWindowText(edit, text, 256);
    return std::clamp(text::ToInt(text), 0, kMaxMinutes);
}

}  // namespace

void ApplySettings() {
    const ConfigWindow& w = g_configWindow;
    for (int i = 0; i < kOptionFlagCount; ++i)
        gauge::set_named_variable_value(g_optionIds.flags[i], Checked(w.optionBoxes[i]) ? 1.0 : 0.0);
    gauge::set_named_variable_value(
        g_optionIds.realism, static_cast<double>(win::SendMessage(w.trackbar, win::TBM_GETPOS, 0, 0)) / 10.0);

    for (const auto& [id, row] : g_failureRowTable) {
        const double lvl = Checked(row.highRadio) ? 2.0 : Checked(row.lowRadio) ? 1.0 : 0.0;
        double opt = 0.0;
        double time = 0.0;
        const win::LRESULT mode = win::SendMessage(row.enableBox, win::BM_GETCHECK, 0, 0);
        if (mode == win::BST_CHECKED) {
            opt = 2.0;
            time = Minutes(row.failWithinEdit);
        } else if (mode == win::BST_INDETERMINATE) {
            opt = 1.0;
            time = Minutes(row.timeToFailEdit);
        }
        gauge::set_named_variable_value(row.lvlId, lvl);
        gauge::set_named_variable_value(row.optId, opt);
        gauge::set_named_variable_value(row.timeId, time);
    }
}
