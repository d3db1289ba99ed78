// The SimConnect client operations an in-process client calls, and the
// messages it receives. Names drop the "SimConnect_" prefix.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace simconnect {

using HRESULT = platform::Result;
// Declared but not defined here, so client code can hold and pass a handle but cannot dereference
// or delete it.
struct Connection;                 // owned by the simulator
using HANDLE = Connection*;

// Default for the optional ids below (datumId, upEventId). With all bits set as the marker, 0
// stays usable as a real id.
constexpr std::uint32_t UNUSED = 0xFFFFFFFFu;
constexpr std::uint32_t OBJECT_ID_USER = 0;
// A smaller number means a higher priority, so groups see an event in ascending order of these
// values.
constexpr std::uint32_t GROUP_PRIORITY_HIGHEST = 1;
constexpr std::uint32_t GROUP_PRIORITY_HIGHEST_MASKABLE = 10000000;
constexpr std::uint32_t GROUP_PRIORITY_STANDARD = 1900000000;
constexpr std::uint32_t GROUP_PRIORITY_DEFAULT = 2000000000;
// Above the signed 32-bit maximum of 2147483647, so priorities must be kept and compared as
// unsigned.
constexpr std::uint32_t GROUP_PRIORITY_LOWEST = 4000000000u;

// The values travel as plain numbers and count up from 0: FLOAT64 is 4 and XYZ is 16. Inserting a
// name in the middle would renumber all that follow.
enum class DataType : std::uint32_t {
    INVALID = 0,
    INT32,
    INT64,
    FLOAT32,
    FLOAT64,
    STRING8,
    STRING32,
    STRING64,
    STRING128,
    STRING256,
    STRING260,
    // A string of variable length, so fields after it have no fixed offset and a plain struct
    // cannot overlay the data.
    STRINGV,
    INITPOSITION,
    MARKERSTATE,
    WAYPOINT,
    LATLONALT,
    XYZ,
};

enum class Period : std::uint32_t { NEVER = 0, ONCE, VISUAL_FRAME, SIM_FRAME, SECOND };
// Value 3 is ON_SET here but SIM_FRAME in Period. Keeping two scoped enums stops one from being
// passed where the other is meant.
enum class ClientDataPeriod : std::uint32_t { NEVER = 0, ONCE, VISUAL_FRAME, ON_SET, SECOND };
enum class SimObjectType : std::uint32_t { USER = 0, ALL, AIRCRAFT, HELICOPTER, BOAT, GROUND };
enum class State : std::uint32_t { OFF = 0, ON = 1 };

constexpr std::uint32_t DATA_REQUEST_FLAG_CHANGED = 0x1;
constexpr std::uint32_t CLIENT_DATA_REQUEST_FLAG_CHANGED = 0x1;
constexpr std::uint32_t CLIENT_DATA_REQUEST_FLAG_TAGGED = 0x2;

// Size codes of AddToClientDataDefinition besides a byte count.
constexpr std::uint32_t CLIENTDATATYPE_INT8 = static_cast<std::uint32_t>(-1);
// The negative codes wrap to the top of the unsigned range (-2 becomes 0xFFFFFFFE), far from any
// realistic byte count, so one parameter can carry either.
constexpr std::uint32_t CLIENTDATATYPE_INT16 = static_cast<std::uint32_t>(-2);
constexpr std::uint32_t CLIENTDATATYPE_INT32 = static_cast<std::uint32_t>(-3);
constexpr std::uint32_t CLIENTDATATYPE_INT64 = static_cast<std::uint32_t>(-4);
constexpr std::uint32_t CLIENTDATATYPE_FLOAT32 = static_cast<std::uint32_t>(-5);
constexpr std::uint32_t CLIENTDATATYPE_FLOAT64 = static_cast<std::uint32_t>(-6);

enum class TextType : std::uint32_t {
    SCROLL_BLACK = 0,
    PRINT_BLACK = 0x100,
    PRINT_WHITE = 0x101,
    PRINT_RED = 0x102,
};

// Message kinds.
enum RecvId : std::uint32_t {
    // Unscoped, so the names compare directly with the integer in Recv::id. The values run on from
    // 0, which makes SIMOBJECT_DATA 8 and CLIENT_DATA 16.
    RECV_ID_NULL = 0,
    RECV_ID_EXCEPTION,
    RECV_ID_OPEN,
    RECV_ID_QUIT,
    RECV_ID_EVENT,
    RECV_ID_EVENT_OBJECT_ADDREMOVE,
    RECV_ID_EVENT_FILENAME,
    RECV_ID_EVENT_FRAME,
    RECV_ID_SIMOBJECT_DATA,
    RECV_ID_SIMOBJECT_DATA_BYTYPE,
    RECV_ID_WEATHER_OBSERVATION,
    RECV_ID_CLOUD_STATE,
    RECV_ID_ASSIGNED_OBJECT_ID,
    RECV_ID_RESERVED_KEY,
    RECV_ID_CUSTOM_ACTION,
    RECV_ID_SYSTEM_STATE,
    RECV_ID_CLIENT_DATA,
};

// Every message starts with its total size in bytes.
struct Recv {
    std::uint32_t size;
    std::uint32_t version;
    // Check this before casting the Recv pointer to a derived message, since it tells which struct
    // follows the 12-byte header.
    std::uint32_t id;  // RecvId
};

struct RecvOpen : Recv {
    char applicationName[256];
    std::uint32_t applicationVersionMajor;
    std::uint32_t applicationVersionMinor;
    std::uint32_t applicationBuildMajor;
    std::uint32_t applicationBuildMinor;
    std::uint32_t simConnectVersionMajor;
    std::uint32_t simConnectVersionMinor;
    std::uint32_t simConnectBuildMajor;
    std::uint32_t simConnectBuildMinor;
    std::uint32_t reserved1;
    std::uint32_t reserved2;
};

// Requests are handled asynchronously: a call can return success and still be refused later
// through this message. The sendId names the offending request and index its parameter.
struct RecvException : Recv {
    std::uint32_t exception;
    std::uint32_t sendId;
    std::uint32_t index;
};

constexpr std::uint32_t UNKNOWN_GROUP = 0xFFFFFFFFu;

struct RecvEvent : Recv {
    std::uint32_t groupId;
    std::uint32_t eventId;
    // Unsigned even when the event carries a signed value: -1 arrives as 0xFFFFFFFF and must be
    // cast back.
    std::uint32_t data;
};

// The inherited data field holds the id of the object added or removed.
struct RecvEventObjectAddRemove : RecvEvent {
    std::uint32_t objectType;  // SimObjectType
};

// SIMOBJECT_DATA, SIMOBJECT_DATA_BYTYPE and CLIENT_DATA share this layout;
// the data of the definition follows from `data` to the end of the message.
struct RecvSimObjectData : Recv {
    std::uint32_t requestId;
    std::uint32_t objectId;
    std::uint32_t defineId;
    std::uint32_t flags;
    // Counts from 1 up to outOf when a request by type yields several objects, each in its own
    // message.
    std::uint32_t entryNumber;
    std::uint32_t outOf;
    std::uint32_t defineCount;
    // A placeholder for a payload of any length. The header takes 40 bytes, so the payload is size
    // - 40: three doubles make a 64-byte message, a single INT32 one of 44, less than sizeof this
    // struct. The array is only byte-aligned, so copy values out rather than casting the pointer.
    std::uint8_t data[8];
};
// The message structs derive from Recv, so they are not standard-layout;
// every compiler we use lays them out plainly and offsetof is exact here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t kSimObjectDataHeader = offsetof(RecvSimObjectData, data);
#pragma GCC diagnostic pop

using RecvSimObjectDataByType = RecvSimObjectData;
using RecvClientData = RecvSimObjectData;

// Which of the three value fields is meaningful depends on the state that was requested.
struct RecvSystemState : Recv {
    std::uint32_t requestId;
    std::uint32_t integerValue;
    float floatValue;
    char stringValue[260];
};

// LATLONALT: degrees, degrees, metres.
struct LatLonAlt {
    double latitude;
    double longitude;
    double altitude;
};

using DispatchProc = void (*)(Recv* data, std::uint32_t cbData, void* context);

HRESULT Open(HANDLE* handle, const char* name, void* window, std::uint32_t userEventWin32,
             void* eventHandle, std::uint32_t configIndex);
HRESULT Close(HANDLE handle);
// Messages reach the client through the callback during this call, with context handed on
// unchanged.
HRESULT CallDispatch(HANDLE handle, DispatchProc dispatch, void* context);
HRESULT SubscribeToSystemEvent(HANDLE handle, std::uint32_t eventId, const char* systemEventName);
HRESULT MenuAddItem(HANDLE handle, const char* menuItem, std::uint32_t menuEventId, std::uint32_t data);
HRESULT MenuAddSubItem(HANDLE handle, std::uint32_t menuEventId, const char* menuItem,
                       std::uint32_t subMenuEventId, std::uint32_t data);
HRESULT MenuDeleteItem(HANDLE handle, std::uint32_t menuEventId);
// Each call appends one field, and the payload packs them in call order without padding. FLOAT64,
// INT32, FLOAT64 gives 20 bytes, while an ordinary C++ struct of these takes 24. With the CHANGED
// flag, changes within epsilon are not reported.
HRESULT AddToDataDefinition(HANDLE handle, std::uint32_t defineId, const char* datumName,
                            const char* unitsName, DataType datumType = DataType::FLOAT64,
                            float epsilon = 0.0f, std::uint32_t datumId = UNUSED);
// Repeating a requestId replaces the earlier request, and Period::NEVER stops it. A limit of 0
// means no end.
HRESULT RequestDataOnSimObject(HANDLE handle, std::uint32_t requestId, std::uint32_t defineId,
                               std::uint32_t objectId, Period period, std::uint32_t flags = 0,
                               std::uint32_t origin = 0, std::uint32_t interval = 0,
                               std::uint32_t limit = 0);
HRESULT RequestDataOnSimObjectType(HANDLE handle, std::uint32_t requestId, std::uint32_t defineId,
                                   std::uint32_t radiusMeters, SimObjectType type);
// The unitSize is the byte size of one element and must match the packed definition.
HRESULT SetDataOnSimObject(HANDLE handle, std::uint32_t defineId, std::uint32_t objectId,
                           std::uint32_t flags, std::uint32_t arrayCount, std::uint32_t unitSize,
                           const void* data);
HRESULT MapClientEventToSimEvent(HANDLE handle, std::uint32_t eventId, const char* eventName = "");
HRESULT TransmitClientEvent(HANDLE handle, std::uint32_t objectId, std::uint32_t eventId,
                            std::uint32_t data, std::uint32_t groupId, std::uint32_t flags);
HRESULT AddClientEventToNotificationGroup(HANDLE handle, std::uint32_t groupId, std::uint32_t eventId,
                                          bool maskable = false);
HRESULT SetNotificationGroupPriority(HANDLE handle, std::uint32_t groupId, std::uint32_t priority);
// With upEventId left at UNUSED, only the press sends an event and the release sends none.
HRESULT MapInputEventToClientEvent(HANDLE handle, std::uint32_t inputGroupId,
                                   const char* inputDefinition, std::uint32_t downEventId,
                                   std::uint32_t downValue = 0, std::uint32_t upEventId = UNUSED,
                                   std::uint32_t upValue = 0, bool maskable = false);
HRESULT SetInputGroupPriority(HANDLE handle, std::uint32_t inputGroupId, std::uint32_t priority);
// Takes a plain integer, so the scoped State values need a cast.
HRESULT SetInputGroupState(HANDLE handle, std::uint32_t inputGroupId, std::uint32_t state);
HRESULT MapClientDataNameToID(HANDLE handle, const char* clientDataName, std::uint32_t clientDataId);
HRESULT CreateClientData(HANDLE handle, std::uint32_t clientDataId, std::uint32_t size,
                         std::uint32_t flags);
// The offset counts bytes from the start of the client data area, and sizeOrType is a byte count
// or one of the CLIENTDATATYPE codes.
HRESULT AddToClientDataDefinition(HANDLE handle, std::uint32_t defineId, std::uint32_t offset,
                                  std::uint32_t sizeOrType, float epsilon = 0.0f,
                                  std::uint32_t datumId = UNUSED);
HRESULT RequestClientData(HANDLE handle, std::uint32_t clientDataId, std::uint32_t requestId,
                          std::uint32_t defineId, ClientDataPeriod period, std::uint32_t flags = 0,
                          std::uint32_t origin = 0, std::uint32_t interval = 0,
                          std::uint32_t limit = 0);
HRESULT SetClientData(HANDLE handle, std::uint32_t clientDataId, std::uint32_t defineId,
                      std::uint32_t flags, std::uint32_t reserved, std::uint32_t unitSize,
                      const void* data);
// The answer arrives later as a RecvSystemState carrying the same requestId.
HRESULT RequestSystemState(HANDLE handle, std::uint32_t requestId, const char* state);
HRESULT SetSystemState(HANDLE handle, const char* state, std::uint32_t integerValue, float floatValue,
                       const char* stringValue);
// For text, unitSize is the length in bytes including the terminator.
HRESULT Text(HANDLE handle, TextType type, float timeSeconds, std::uint32_t eventId,
             std::uint32_t unitSize, const void* data);

}  // namespace simconnect
