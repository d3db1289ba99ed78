// The one procedure through which the simulator reaches the module outside
// the gauge callbacks: every message of the connection, routed by kind. A
// message shorter than its kind's record is ignored.
#include "systems/core/connection/dispatch.h"

#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/connection/connection_setup.h"
#include "systems/core/connection/dispatch_steps.h"

void SimConnectDispatch(simconnect::Recv* data, std::uint32_t cbData, void*) {
    using namespace simconnect;
    if (data == nullptr || cbData < sizeof(Recv)) return;
    switch (data->id) {
        case RECV_ID_OPEN:
            SubscribeSystemEvents();
            AddAddonMenu();
            DefineSimConnectData();
            break;
        case RECV_ID_EVENT:
            if (cbData >= sizeof(RecvEvent)) OnEvent(*static_cast<const RecvEvent*>(data));
            break;
        case RECV_ID_EVENT_OBJECT_ADDREMOVE:
            if (cbData >= sizeof(RecvEventObjectAddRemove))
                OnObjectAddRemove(*static_cast<const RecvEventObjectAddRemove*>(data));
            break;
        case RECV_ID_SIMOBJECT_DATA:
        case RECV_ID_SIMOBJECT_DATA_BYTYPE:
            if (cbData >= kSimObjectDataHeader)
                OnObjectData(*static_cast<const RecvSimObjectData*>(data), cbData,
                             data->id == RECV_ID_SIMOBJECT_DATA_BYTYPE);
            break;
        case RECV_ID_CLIENT_DATA:
            if (cbData >= kSimObjectDataHeader)
                HandleClientData(*static_cast<const RecvClientData*>(data), cbData);
            break;
        default:
            break;
    }
}
