// A row's box holds the failure mode: checked 2 (at a random moment within
// "Fail within"), indeterminate 1 (at "Time to Fail"), unchecked 0; the
// active edit holds the time in whole minutes, the radios the damage level.
#include <string>

#include "configmenu/config_menu_records.h"
#include "configmenu/config_window.h"
#include "platform/gauge.h"
#include "platform/text.h"

void FillFailureRows() {
    for (const auto& [id, row] : g_failureRowTable) {
        const double opt = gauge::get_named_variable_value(row.optId);
        const std::string minutes =
            std::to_string(text::SaturateInt32(gauge::get_named_variable_value(row.timeId)));
        const std::u16string time = text::Widen(minutes.c_str());
        if (opt == 2.0) {
            win::SendMessage(row.enableBox, win::BM_SETCHECK, win::BST_CHECKED, 0);
            win::EnableWindow(row.timeToFailEdit, false);
            win::SetWindowText(row.failWithinEdit, time.c_str());
        } else if (opt == 1.0) {
            win::SendMessage(row.enableBox, win::BM_SETCHECK, win::BST_INDETERMINATE, 0);
            win::EnableWindow(row.failWithinEdit, false);
            win::SetWindowText(row.timeToFailEdit, time.c_str());
        } else {
            win::SendMessage(row.enableBox, win::BM_SETCHECK, win::BST_UNCHECKED, 0);
            for (win::HWND c :
                 {row.timeToFailEdit, row.failWithinEdit, row.randomRadio, row.lowRadio, row.highRadio})
                win::EnableWindow(c, false);
        }
        const double lvl = gauge::get_named_variable_value(row.lvlId);
        const win::HWND level = lvl == 2.0 ? row.highRadio : lvl == 1.0 ? row.lowRadio : row.randomRadio;
        win::SendMessage(level, win::BM_SETCHECK, win::BST_CHECKED, 0);
    }
}
