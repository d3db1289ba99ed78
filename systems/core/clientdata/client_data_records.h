// The module-wide record of the client-data exchange.
#pragma once

#include <cstdint>

// What the core keeps of its exchange with outside tools through client data.
struct ClientDataExchange {
    // The last values sent into "ORVANE_PRX_QDRX"; slots 33 to 43 are the
    // last-sent failure states of the 11 systems in exchange order.
    double prxMirror[44] = {};
    std::int32_t pendingFailureSystem = -1;  // exchange index, -1 when none
    std::uint8_t skipFailureEcho = 0;        // ignore the delivery that our own write causes
};

extern ClientDataExchange g_clientData;
