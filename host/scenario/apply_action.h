// One timeline action applied to the host.
#pragma once

#include <optional>
#include <string>

#include "host/scenario/scenario.h"
#include "simhost/host.h"

namespace simhost::scenario {

// Nothing when the host took the action; otherwise what went wrong
// ("menu 'Set Afterburner Threshold': no such item").
std::optional<std::string> ApplyAction(const Action& action, Host& host);

}  // namespace simhost::scenario
