// The standard controls' behaviour and the user's inputs on a window.
#include <algorithm>

#include "host/ui/text16.h"
#include "host/ui/window_system.h"

namespace simhost {
namespace {

// The button kind shares the style word with unrelated flags, so it has to be masked out before
// comparing.
std::uint32_t ButtonType(const Window& w) { return w.style & win::BS_TYPEMASK; }

// The right and bottom edges are outside, so a point on the border of two adjoining controls
// belongs to one of them.
bool Contains(const win::RECT& r, std::int32_t x, std::int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

// One procedure serves every kind of control, so messages meant for one kind test it and answer 0
// for the others. kTyped and kTracked are the private messages by which Input delivers typed text
// and trackbar moves; what is not handled here goes to DefWindowProc.
win::LRESULT WindowSystem::ControlProc(Window& w, std::uint32_t message, win::WPARAM wParam,
                                       win::LPARAM lParam) {
    switch (message) {
        case win::WM_SETFONT:
            w.font = reinterpret_cast<win::HFONT>(wParam);
            return 0;
        case win::WM_GETFONT:
            return reinterpret_cast<win::LRESULT>(w.font);
        case win::BM_GETCHECK:
            return w.kind == WindowKind::Button ? static_cast<win::LRESULT>(w.check) : 0;
        case win::BM_SETCHECK:
            if (w.kind != WindowKind::Button || ButtonType(w) == win::BS_PUSHBUTTON) return 0;
            // A three-state button takes 0 to 2 and keeps its check on anything larger. The other
            // kinds know two states, so a 2 sent to a check box checks it.
            if (ButtonType(w) == win::BS_AUTO3STATE)
                w.check = wParam <= win::BST_INDETERMINATE ? static_cast<std::uint32_t>(wParam) : w.check;
            else
                w.check = wParam != 0 ? win::BST_CHECKED : win::BST_UNCHECKED;
            return 0;
        case win::TBM_GETPOS:
            return w.kind == WindowKind::Trackbar ? w.position : 0;
        case win::TBM_SETPOS:
            // A position set by a message is held within the range and the parent is not told,
            // unlike a move by the user under kTracked.
            if (w.kind == WindowKind::Trackbar)
                w.position =
                    static_cast<std::int32_t>(std::clamp<win::LPARAM>(lParam, w.rangeMin, w.rangeMax));
            return 0;
        case win::TBM_SETRANGE:
            if (w.kind != WindowKind::Trackbar) return 0;
            // Both ends come as signed 16-bit halves of lParam, so a low word of 0xFF9C is -100. A
            // maximum below the minimum is raised to it, because std::clamp needs its bounds in
            // order.
            w.rangeMin = static_cast<std::int16_t>(win::LOWORD(static_cast<std::uintptr_t>(lParam)));
            w.rangeMax = std::max<std::int32_t>(
                w.rangeMin, static_cast<std::int16_t>(win::HIWORD(static_cast<std::uintptr_t>(lParam))));
            w.position = std::clamp(w.position, w.rangeMin, w.rangeMax);
            return 0;
        case win::WM_LBUTTONDOWN:
            // A press counts only on an enabled, visible control; the release looks at this flag,
            // so a release alone does not click.
            w.pressed = w.enabled && w.visible;
            return 0;
        case win::WM_LBUTTONUP:
            if (!w.pressed || !w.enabled) return 0;
            // Cleared before Click, which notifies the parent: a further release arriving from the
            // parent's code is then no second click.
            w.pressed = false;
            Click(w);
            return 0;
        case kTyped: {
            // The text is taken out of the store before the other tests, so it is not left behind
            // when the control has since been disabled. An unknown number yields nothing and the
            // message is ignored.
            auto typed = typed_.extract(wParam);
            if (typed.empty() || w.kind != WindowKind::Edit || !w.enabled) return 0;
            // The typed text replaces the whole content; it is not added to it.
            w.text = std::move(typed.mapped());
            Notify(w, win::EN_CHANGE);
            return 0;
        }
        case kTracked: {
            if (w.kind != WindowKind::Trackbar || !w.enabled) return 0;
            w.position = std::clamp(static_cast<std::int32_t>(static_cast<std::intptr_t>(wParam)), w.rangeMin,
                                    w.rangeMax);
            // Taken before the first message: the parent's handler may destroy the control, and
            // the second message must not read w after that.
            const win::HWND parent = w.parent;
            const auto self = reinterpret_cast<win::LPARAM>(w.handle);
            // The position shares wParam with the code and has 16 bits there: -5 travels as
            // 0xFFFB.
            const auto at = static_cast<std::uint16_t>(w.position);
            // The parent hears of the new position first and then that the movement has ended, as
            // after a thumb drag.
            SendMessage(parent, win::WM_HSCROLL, win::MAKEWPARAM(win::TB_THUMBPOSITION, at), self);
            SendMessage(parent, win::WM_HSCROLL, win::MAKEWPARAM(win::TB_ENDTRACK, 0), self);
            return 0;
        }
        default:
            return DefWindowProc(w.handle, message, wParam, lParam);
    }
}

// A click on a button: the automatic kinds change their check first, then
// the parent hears of it.
void WindowSystem::Click(Window& w) {
    if (w.kind != WindowKind::Button) return;
    switch (ButtonType(w)) {
        case win::BS_AUTOCHECKBOX:
            w.check = w.check == win::BST_CHECKED ? win::BST_UNCHECKED : win::BST_CHECKED;
            break;
        case win::BS_AUTO3STATE:
            w.check = (w.check + 1) % 3;
            break;  // unchecked, checked, indeterminate
        case win::BS_AUTORADIOBUTTON:
            w.check = win::BST_CHECKED;
            UncheckGroup(w);
            break;
        // Push buttons and the kinds that are not automatic keep their check, but the parent is
        // still notified.
        default:
            break;
    }
    Notify(w, win::BN_CLICKED);
}

// A radio group runs from the control with WS_GROUP at or before the radio
// to the next control with WS_GROUP.
void WindowSystem::UncheckGroup(const Window& radio) {
    const Window* parent = At(radio.parent);
    if (parent == nullptr) return;
    const auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), radio.handle);
    if (at == siblings.end()) return;
    // The search walks back from the radio and stops at the first child if none has WS_GROUP. With
    // children A (group), B, C (group), D, a click on B covers A and B.
    auto first = at;
    while (first != siblings.begin() && (At(*first)->style & win::WS_GROUP) == 0) --first;
    for (auto it = first; it != siblings.end(); ++it) {
        Window* s = At(*it);
        // The first control is exempt, since it normally carries the WS_GROUP that opens this very
        // group.
        if (it != first && (s->style & win::WS_GROUP) != 0) break;
        if (s != &radio && s->kind == WindowKind::Button && ButtonType(*s) == win::BS_AUTORADIOBUTTON)
            s->check = win::BST_UNCHECKED;
    }
}

// The control's id goes in the low word and the code in the high word: id 5 with EN_CHANGE
// (0x0300) gives 0x03000005. An id is cut to 16 bits.
void WindowSystem::Notify(const Window& control, std::uint16_t code) {
    const win::HWND parent = control.parent;
    const auto id = static_cast<std::uint16_t>(control.id);
    SendMessage(parent, win::WM_COMMAND, win::MAKEWPARAM(id, code),
                reinterpret_cast<win::LPARAM>(control.handle));
}

// Windows being destroyed are left out. The pointers go into windows_, so they must not be kept
// once a window is removed. Input depends on the order, taking the last as its target.
std::vector<const Window*> WindowSystem::TopLevelWindows() const {
    std::vector<const Window*> out;
    for (const auto& [h, w] : windows_)
        if (TopLevel(w) && !w.destroying) out.push_back(&w);
    return out;
}

// The target holds a point, an id or a text. A point finds visible controls only; an id or a text
// also finds hidden ones.
const Window* WindowSystem::FindControl(win::HWND window, const ControlTarget& target) const {
    const Window* parent = At(window);
    if (parent == nullptr) return nullptr;
    if (const auto* point = std::get_if<std::array<std::int32_t, 2>>(&target.where)) {
        // The topmost visible control there: the last made.
        for (auto it = parent->children.rbegin(); it != parent->children.rend(); ++it) {
            const Window* c = At(*it);
            if (c->visible && Contains(c->rect, (*point)[0], (*point)[1])) return c;
        }
        return nullptr;
    }
    int seen = 0;
    for (win::HWND h : parent->children) {
        const Window* c = At(h);
        const bool match = std::holds_alternative<std::int32_t>(target.where)
                               ? c->id == std::get<std::int32_t>(target.where)
                               : ToUtf8(c->text.c_str()) == std::get<std::string>(target.where);
        // The count rises only on a match and starts at 1: nth 2 passes over the first match, and
        // nth 0 finds nothing.
        if (match && ++seen == target.nth) return c;
    }
    return nullptr;
}

// Turns a user's action into posted messages, so true means that the action was queued, not that
// the control has acted on it. The target is looked up now, while ControlProc tests again on
// arrival whether the control is enabled.
bool WindowSystem::Input(const WindowInput& input, std::string* failure) {
    const std::vector<const Window*> open = TopLevelWindows();
    // The comma sets the failure text first and then returns false; the same form is used for the
    // errors below.
    if (open.empty()) return *failure = "no window is open", false;
    const win::HWND window = open.back()->handle;
    const Window* control = nullptr;
    if (input.kind == WindowInput::Kind::Click || input.kind == WindowInput::Kind::Text) {
        control = FindControl(window, input.target);
        if (control == nullptr) return *failure = "the window has no such control", false;
        if (input.kind == WindowInput::Kind::Text && control->kind != WindowKind::Edit)
            return *failure = "the control is no edit", false;
    }
    switch (input.kind) {
        case WindowInput::Kind::Click: {
            // The click is posted as a press and a release, because ControlProc clicks only on a
            // release that follows a press.
            const win::LPARAM at = win::MAKELPARAM(1, 1);
            PostMessage(control->handle, win::WM_LBUTTONDOWN, 1, at);
            PostMessage(control->handle, win::WM_LBUTTONUP, 0, at);
            return true;
        }
        case WindowInput::Kind::Text:
            // A message carries only numbers, so the text waits in typed_ under the number sent as
            // wParam. The number is raised only after both uses, and image requests draw from the
            // same counter.
            typed_[nextInput_] = ToUtf16(input.text);
            PostMessage(control->handle, kTyped, nextInput_++, 0);
            return true;
        case WindowInput::Kind::Trackbar: {
            // The first trackbar among the children gets the move. The cast through intptr_t keeps
            // the sign, so ControlProc reads -5 back as -5 and clamps it to the range.
            const Window* w = At(window);
            for (win::HWND h : w->children) {
                if (At(h)->kind != WindowKind::Trackbar) continue;
                PostMessage(h, kTracked, static_cast<win::WPARAM>(static_cast<std::intptr_t>(input.position)),
                            0);
                return true;
            }
            return *failure = "the window has no trackbar", false;
        }
        case WindowInput::Kind::Close:
            PostMessage(window, win::WM_CLOSE, 0, 0);
            return true;
        case WindowInput::Kind::Image:
            // The request keeps the window to draw, since its message goes to main_ and carries
            // only the number.
            imageRequests_[nextInput_] = {window, input.text};
            PostMessage(main_, kDrawImage, nextInput_++, 0);
            return true;
    }
    return false;
}

}  // namespace simhost
