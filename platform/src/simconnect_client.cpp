// The SimConnect client: every call goes to the host's in-process server.
// Without the host a connection cannot be opened and every call fails.
#include "platform/host_services.h"
#include "platform/simconnect.h"
#include "services.h"

namespace simconnect {
namespace {

using platform::HostServices;

// Member is a pointer to a table entry, so each wrapper picks its host function at compile time.
// The table is looked up again on each call, and kFail comes back when the table or that single
// entry is missing; otherwise the host's own result is returned.
template <auto Member, typename... Args>
HRESULT Forward(Args... args) {
    return platform::detail::CallHostOr<Member>(platform::kFail, args...);
}

}  // namespace

// The window, user event and event handle are not passed on, so the host learns of no way to
// signal new messages through them; the client has to fetch messages with CallDispatch.
HRESULT Open(HANDLE* handle, const char* name, void* /*window*/, std::uint32_t /*userEventWin32*/,
             void* /*eventHandle*/, std::uint32_t configIndex) {
    // Tested before the host is consulted, so a null pointer gives kInvalidArg even with no host.
    // The handle is then cleared, which leaves it null if the host is not reached.
    if (handle == nullptr) return platform::kInvalidArg;
    *handle = nullptr;
    return Forward<&HostServices::sc_open>(handle, name, configIndex);
}

// The handle comes by value, so the caller's own variable keeps its old value after closing and
// must not be used again.
HRESULT Close(HANDLE handle) { return Forward<&HostServices::sc_close>(handle); }

// Passes dispatch and context through untouched; the host calls dispatch with the messages waiting
// for this client, so replies to the request functions below arrive here.
HRESULT CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) {
    return Forward<&HostServices::sc_call_dispatch>(handle, dispatch, context);
}

// The caller picks eventId; it is what identifies the event when it arrives through CallDispatch.
HRESULT SubscribeToSystemEvent(HANDLE handle, std::uint32_t eventId, const char* systemEventName) {
    return Forward<&HostServices::sc_subscribe_to_system_event>(handle, eventId, systemEventName);
}

// Here the text comes before the id, while MenuAddSubItem takes the parent's id before the text.
HRESULT MenuAddItem(HANDLE handle, const char* menuItem, std::uint32_t menuEventId, std::uint32_t data) {
    return Forward<&HostServices::sc_menu_add_item>(handle, menuItem, menuEventId, data);
}

// menuEventId names the parent added with MenuAddItem, and subMenuEventId is the new entry's own
// id. Both are plain integers, so the compiler does not notice a swap.
HRESULT MenuAddSubItem(HANDLE handle, std::uint32_t menuEventId, const char* menuItem,
                       std::uint32_t subMenuEventId, std::uint32_t data) {
    return Forward<&HostServices::sc_menu_add_sub_item>(handle, menuEventId, menuItem, subMenuEventId, data);
}

HRESULT MenuDeleteItem(HANDLE handle, std::uint32_t menuEventId) {
    return Forward<&HostServices::sc_menu_delete_item>(handle, menuEventId);
}

// Adds one datum per call under defineId. The order of the calls sets the order of the values in
// the data block, so it must match the struct the client reads or writes.
HRESULT AddToDataDefinition(HANDLE handle, std::uint32_t defineId, const char* datumName,
                            const char* unitsName, DataType datumType, float epsilon, std::uint32_t datumId) {
    return Forward<&HostServices::sc_add_to_data_definition>(handle, defineId, datumName, unitsName,
                                                             datumType, epsilon, datumId);
}

// requestId comes back with the reply and tells apart several requests on one definition. It
// stands before defineId here, unlike in RequestClientData, where clientDataId comes first.
HRESULT RequestDataOnSimObject(HANDLE handle, std::uint32_t requestId, std::uint32_t defineId,
                               std::uint32_t objectId, Period period, std::uint32_t flags,
                               std::uint32_t origin, std::uint32_t interval, std::uint32_t limit) {
    return Forward<&HostServices::sc_request_data_on_sim_object>(handle, requestId, defineId, objectId,
                                                                 period, flags, origin, interval, limit);
}

// Selects objects by type and radius instead of by id, and has no period: a client that wants
// fresh values asks again.
HRESULT RequestDataOnSimObjectType(HANDLE handle, std::uint32_t requestId, std::uint32_t defineId,
                                   std::uint32_t radiusMeters, SimObjectType type) {
    return Forward<&HostServices::sc_request_data_on_sim_object_type>(handle, requestId, defineId,
                                                                      radiusMeters, type);
}

// The data pointer goes to the host as it is; unitSize is the size in bytes of one element, and
// its layout must follow the definition built under defineId.
HRESULT SetDataOnSimObject(HANDLE handle, std::uint32_t defineId, std::uint32_t objectId, std::uint32_t flags,
                           std::uint32_t arrayCount, std::uint32_t unitSize, const void* data) {
    return Forward<&HostServices::sc_set_data_on_sim_object>(handle, defineId, objectId, flags, arrayCount,
                                                             unitSize, data);
}

// Ties the client's own eventId to a named simulator event. TransmitClientEvent, the notification
// groups and the input mappings then refer to the event by that number.
HRESULT MapClientEventToSimEvent(HANDLE handle, std::uint32_t eventId, const char* eventName) {
    return Forward<&HostServices::sc_map_client_event_to_sim_event>(handle, eventId, eventName);
}

// The object comes before the event and the group after the data, whereas
// AddClientEventToNotificationGroup takes the group first.
HRESULT TransmitClientEvent(HANDLE handle, std::uint32_t objectId, std::uint32_t eventId, std::uint32_t data,
                            std::uint32_t groupId, std::uint32_t flags) {
    return Forward<&HostServices::sc_transmit_client_event>(handle, objectId, eventId, data, groupId, flags);
}

// The event must carry an id already set up with MapClientEventToSimEvent; maskable lets the
// client hide it from groups of lower priority.
HRESULT AddClientEventToNotificationGroup(HANDLE handle, std::uint32_t groupId, std::uint32_t eventId,
                                          bool maskable) {
    return Forward<&HostServices::sc_add_client_event_to_notification_group>(handle, groupId, eventId,
                                                                             maskable);
}

HRESULT SetNotificationGroupPriority(HANDLE handle, std::uint32_t groupId, std::uint32_t priority) {
    return Forward<&HostServices::sc_set_notification_group_priority>(handle, groupId, priority);
}

// Press and release each have their own event id and value, so one input can send two different
// events. The input group here is separate from the notification groups above.
HRESULT MapInputEventToClientEvent(HANDLE handle, std::uint32_t inputGroupId, const char* inputDefinition,
                                   std::uint32_t downEventId, std::uint32_t downValue,
                                   std::uint32_t upEventId, std::uint32_t upValue, bool maskable) {
    return Forward<&HostServices::sc_map_input_event_to_client_event>(
        handle, inputGroupId, inputDefinition, downEventId, downValue, upEventId, upValue, maskable);
}

HRESULT SetInputGroupPriority(HANDLE handle, std::uint32_t inputGroupId, std::uint32_t priority) {
    return Forward<&HostServices::sc_set_input_group_priority>(handle, inputGroupId, priority);
}

// Switches a whole input group, so its mappings need not be removed and added again.
HRESULT SetInputGroupState(HANDLE handle, std::uint32_t inputGroupId, std::uint32_t state) {
    return Forward<&HostServices::sc_set_input_group_state>(handle, inputGroupId, state);
}

// Programs that share an area agree on its name; clientDataId is only this client's number for it,
// used by the four functions that follow where they take an area.
HRESULT MapClientDataNameToID(HANDLE handle, const char* clientDataName, std::uint32_t clientDataId) {
    return Forward<&HostServices::sc_map_client_data_name_to_id>(handle, clientDataName, clientDataId);
}

HRESULT CreateClientData(HANDLE handle, std::uint32_t clientDataId, std::uint32_t size, std::uint32_t flags) {
    return Forward<&HostServices::sc_create_client_data>(handle, clientDataId, size, flags);
}

// Fields are placed by byte offset, not by name as in AddToDataDefinition. sizeOrType carries
// either a byte count or a type code in one integer.
HRESULT AddToClientDataDefinition(HANDLE handle, std::uint32_t defineId, std::uint32_t offset,
                                  std::uint32_t sizeOrType, float epsilon, std::uint32_t datumId) {
    return Forward<&HostServices::sc_add_to_client_data_definition>(handle, defineId, offset, sizeOrType,
                                                                    epsilon, datumId);
}

// Takes the area, then the request, then the definition. All three are 32-bit integers, so
// arguments copied from a RequestDataOnSimObject call compile in the wrong order.
HRESULT RequestClientData(HANDLE handle, std::uint32_t clientDataId, std::uint32_t requestId,
                          std::uint32_t defineId, ClientDataPeriod period, std::uint32_t flags,
                          std::uint32_t origin, std::uint32_t interval, std::uint32_t limit) {
    return Forward<&HostServices::sc_request_client_data>(handle, clientDataId, requestId, defineId, period,
                                                          flags, origin, interval, limit);
}

// The argument named reserved sits where SetDataOnSimObject has its array count.
HRESULT SetClientData(HANDLE handle, std::uint32_t clientDataId, std::uint32_t defineId, std::uint32_t flags,
                      std::uint32_t reserved, std::uint32_t unitSize, const void* data) {
    return Forward<&HostServices::sc_set_client_data>(handle, clientDataId, defineId, flags, reserved,
                                                      unitSize, data);
}

HRESULT RequestSystemState(HANDLE handle, std::uint32_t requestId, const char* state) {
    return Forward<&HostServices::sc_request_system_state>(handle, requestId, state);
}

// Carries an integer, a float and a string side by side; the state name determines which of them
// matters.
HRESULT SetSystemState(HANDLE handle, const char* state, std::uint32_t integerValue, float floatValue,
                       const char* stringValue) {
    return Forward<&HostServices::sc_set_system_state>(handle, state, integerValue, floatValue, stringValue);
}

// unitSize gives the byte length of data, which is untyped because its layout depends on the text
// type.
HRESULT Text(HANDLE handle, TextType type, float timeSeconds, std::uint32_t eventId, std::uint32_t unitSize,
             const void* data) {
    return Forward<&HostServices::sc_text>(handle, type, timeSeconds, eventId, unitSize, data);
}

}  // namespace simconnect
