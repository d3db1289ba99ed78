// Message boxes: recorded with their text, caption and buttons, answered at
// once with the OK button, never blocking the run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simhost/event_log.h"

namespace simhost {

class MessageBoxes {
public:
    static constexpr std::int32_t kIdOk = 1;

    struct Box {
        double t;
        std::string text;
        std::string caption;
        std::string buttons;  // "OK", "OKCANCEL", ...
        std::uint32_t type;
    };

    MessageBoxes(EventLog& log, std::function<double()> now) : log_(log), now_(std::move(now)) {}
    std::int32_t Show(const char16_t* text, const char16_t* caption, std::uint32_t type);
    const std::vector<Box>& Shown() const { return shown_; }

private:
    EventLog& log_;
    std::function<double()> now_;
    std::vector<Box> shown_;
};

}  // namespace simhost
