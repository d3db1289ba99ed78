/*
 * Answers a message box without showing it: the texts become UTF-8, the box goes to the event log
 * and the shown list, and OK is returned whatever buttons were offered.
 */
#include "host/ui/message_boxes.h"

#include "host/ui/text16.h"

namespace simhost {
namespace {
std::string Buttons(std::uint32_t type) {
    static const char* const kNames[] = {"OK",  "OKCANCEL",    "ABORTRETRYIGNORE", "YESNOCANCEL",
                                         "YESNO", "RETRYCANCEL", "CANCELTRYCONTINUE"};
    // The low four bits choose the buttons: 0x24 gives 4, "YESNO".
    const std::uint32_t code = type & 0xFu;
    return code < 7 ? kNames[code] : "OK";
}
}  // namespace

std::int32_t MessageBoxes::Show(const char16_t* text, const char16_t* caption, std::uint32_t type) {
    Box box{now_(), ToUtf8(text), ToUtf8(caption), Buttons(type), type};
    log_.Add({box.t, "message_box", {{"text", box.text}, {"caption", box.caption}, {"buttons", box.buttons}}});
    // Moving the box empties its texts, so the log entry has to be made first.
    shown_.push_back(std::move(box));
    return kIdOk;
}

}  // namespace simhost
