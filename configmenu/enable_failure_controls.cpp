/*
 * Greys out or re-enables the option boxes and failure rows as a group. Enabling goes through
 * EnableRowByMode, which derives each row's active fields from its three-state box, so the box is
 * the only record of the mode needed.
 */
#include "configmenu/config_menu_records.h"
#include "configmenu/config_window.h"

void EnableFailureControls(bool enable) {
    for (win::HWND box : g_configWindow.optionBoxes) win::EnableWindow(box, enable);
    for (const auto& [id, row] : g_failureRowTable) {
        if (!enable) {
            for (win::HWND c : {row.timeToFailEdit, row.failWithinEdit, row.enableBox, row.randomRadio,
                                row.lowRadio, row.highRadio})
                win::EnableWindow(c, false);
            continue;
        }
        // The box itself is enabled in every mode, or an unchecked row could not be switched on
        // again.
        win::EnableWindow(row.enableBox, true);
        EnableRowByMode(row);
    }
}

// Checked: "Fail within" and the radios; indeterminate: "Time to Fail" and
// the radios; unchecked: none of them.
void EnableRowByMode(const FailureRow& row) {
    const win::LRESULT mode = win::SendMessage(row.enableBox, win::BM_GETCHECK, 0, 0);
    const bool checked = mode == win::BST_CHECKED;
    const bool indeterminate = mode == win::BST_INDETERMINATE;
    win::EnableWindow(row.failWithinEdit, checked);
    win::EnableWindow(row.timeToFailEdit, indeterminate);
    for (win::HWND radio : {row.highRadio, row.lowRadio, row.randomRadio})
        win::EnableWindow(radio, checked || indeterminate);
}
