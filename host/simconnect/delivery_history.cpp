// When a repeating request is served again.
#include "host/simconnect/server_state.h"

namespace simhost::sc {

bool DeliveryHistory::Take(const Bytes& bytes, bool changedOnly) {
    if (changedOnly && sent && bytes == lastBytes) return false;
    sent = true;
    lastBytes = bytes;
    return true;
}

}  // namespace simhost::sc
