// The in-process SimConnect server: every connection of every client, their
// declarations, requests and queued messages, the named client-data areas
// shared by all clients, and a journal of what the clients did that a tester
// must see.
//
// Messages reach a client only inside Dispatch(), on the caller's thread,
// through the procedure given to CallDispatch; a message is valid during
// that call only and starts with its total size. What a client call or a
// simulator-side call queues waits for the next Dispatch, and so does
// everything a dispatch procedure causes while Dispatch runs (its own
// requests, a client-data write it makes, events it sends). No procedure is
// ever entered again from inside itself: a procedure that runs a modal loop,
// inside which the simulator goes on with its frames, gets nothing until it
// returns, while a Dispatch from inside that loop first delivers to the
// other connections what the suspended Dispatch still held for them, then
// serves them as usual. A connection without a procedure keeps its messages
// until it has one.
//
// Every client call given a null or closed handle returns kFail and does
// nothing; so do calls with bad sizes or null data.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/simconnect/world_port.h"
#include "platform/simconnect.h"
#include "simhost/recycled_list.h"

namespace simhost {

// What the run's record shows of the SimConnect traffic.
struct SimConnectJournal {
    struct SetData {
        double t;
        std::string client;
        std::uint32_t definition;
        std::string variable;  // datum as declared, ":index" included
        std::string unit;
        double value;          // strings and LATLONALT are not journalled
        bool applied;          // false when the world refused the write
    };
    struct ClientData {
        double t;
        std::string area;
        std::uint32_t offset;
        std::uint32_t size;
        std::string writer;  // client name; outside tools by their given name
    };
    struct Text {
        double t;
        std::string client;
        std::string text;     // up to the first zero within the given bytes
        std::uint32_t bytes;
        float seconds;
        std::uint32_t type;
    };
    struct Menu {
        double t;
        std::string client;
        std::string text;
        std::uint32_t id;
        std::string action;  // "add", "remove", "pick"
    };
    RecycledList<SetData> setData;  // written every frame: its entries are filled in place
    std::vector<ClientData> clientData;
    std::vector<Text> texts;
    std::vector<Menu> menus;
    struct SystemState {
        double t;
        std::string client;
        std::string state;  // "DialogMode"
        std::uint32_t integerValue;
    };
    std::vector<SystemState> systemStates;  // SetSystemState calls
    // Every accepted request for object data, object scans and client data,
    // in the order made (cancellations with period NEVER included).
    struct Request {
        double t;
        std::string client;
        std::string kind;  // "object", "by_type" or "client_data"
        std::uint32_t requestId;
        std::uint32_t defineId;      // data or client-data definition
        std::uint32_t objectId;      // "object": the object (0 the user aircraft)
        std::uint32_t radiusMeters;  // "by_type"
        std::uint32_t objectType;    // "by_type": the SimObjectType
        std::string area;            // "client_data": the area's name
        std::uint32_t period;        // Period or ClientDataPeriod
        std::uint32_t flags;
    };
    std::vector<Request> requests;

    // Forgets every entry (a long run's record lives on disk, not here).
    void Clear() {
        setData.Clear();
        clientData.clear();
        texts.clear();
        menus.clear();
        systemStates.clear();
        requests.clear();
    }
};

class SimConnectServer {
public:
    explicit SimConnectServer(SimConnectWorld& world);
    ~SimConnectServer();
    SimConnectServer(const SimConnectServer&) = delete;
    SimConnectServer& operator=(const SimConnectServer&) = delete;

    // ---- client calls (the platform's simconnect:: functions land here) ----
    simconnect::HRESULT Open(simconnect::HANDLE* handle, const char* name, std::uint32_t configIndex);
    // Ends the connection with its declarations, requests, pending messages
    // and menu items; the client-data areas stay (they are the simulator's).
    simconnect::HRESULT Close(simconnect::HANDLE handle);
    simconnect::HRESULT CallDispatch(simconnect::HANDLE handle, simconnect::DispatchProc dispatch,
                                     void* context);
    simconnect::HRESULT SubscribeToSystemEvent(simconnect::HANDLE handle, std::uint32_t eventId,
                                               const char* name);
    simconnect::HRESULT MenuAddItem(simconnect::HANDLE handle, const char* text, std::uint32_t menuEventId,
                                    std::uint32_t data);
    simconnect::HRESULT MenuAddSubItem(simconnect::HANDLE handle, std::uint32_t menuEventId,
                                       const char* text, std::uint32_t subMenuEventId, std::uint32_t data);
    simconnect::HRESULT MenuDeleteItem(simconnect::HANDLE handle, std::uint32_t menuEventId);
    simconnect::HRESULT AddToDataDefinition(simconnect::HANDLE handle, std::uint32_t defineId,
                                            const char* datumName, const char* unitsName,
                                            simconnect::DataType type, float epsilon,
                                            std::uint32_t datumId);
    simconnect::HRESULT RequestDataOnSimObject(simconnect::HANDLE handle, std::uint32_t requestId,
                                               std::uint32_t defineId, std::uint32_t objectId,
                                               simconnect::Period period, std::uint32_t flags,
                                               std::uint32_t origin, std::uint32_t interval,
                                               std::uint32_t limit);
    simconnect::HRESULT RequestDataOnSimObjectType(simconnect::HANDLE handle, std::uint32_t requestId,
                                                   std::uint32_t defineId, std::uint32_t radiusMeters,
                                                   simconnect::SimObjectType type);
    simconnect::HRESULT SetDataOnSimObject(simconnect::HANDLE handle, std::uint32_t defineId,
                                           std::uint32_t objectId, std::uint32_t flags,
                                           std::uint32_t arrayCount, std::uint32_t unitSize,
                                           const void* data);
    simconnect::HRESULT MapClientEventToSimEvent(simconnect::HANDLE handle, std::uint32_t eventId,
                                                 const char* eventName);
    simconnect::HRESULT TransmitClientEvent(simconnect::HANDLE handle, std::uint32_t objectId,
                                            std::uint32_t eventId, std::uint32_t data, std::uint32_t groupId,
                                            std::uint32_t flags);
    simconnect::HRESULT AddClientEventToNotificationGroup(simconnect::HANDLE handle, std::uint32_t groupId,
                                                          std::uint32_t eventId, bool maskable);
    simconnect::HRESULT SetNotificationGroupPriority(simconnect::HANDLE handle, std::uint32_t groupId,
                                                     std::uint32_t priority);
    simconnect::HRESULT MapInputEventToClientEvent(simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                                   const char* inputDefinition, std::uint32_t downEventId,
                                                   std::uint32_t downValue, std::uint32_t upEventId,
                                                   std::uint32_t upValue, bool maskable);
    simconnect::HRESULT SetInputGroupPriority(simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                              std::uint32_t priority);
    simconnect::HRESULT SetInputGroupState(simconnect::HANDLE handle, std::uint32_t inputGroupId,
                                           std::uint32_t state);
    simconnect::HRESULT MapClientDataNameToID(simconnect::HANDLE handle, const char* name,
                                              std::uint32_t clientDataId);
    simconnect::HRESULT CreateClientData(simconnect::HANDLE handle, std::uint32_t clientDataId,
                                         std::uint32_t size, std::uint32_t flags);
    simconnect::HRESULT AddToClientDataDefinition(simconnect::HANDLE handle, std::uint32_t defineId,
                                                  std::uint32_t offset, std::uint32_t sizeOrType,
                                                  float epsilon, std::uint32_t datumId);
    simconnect::HRESULT RequestClientData(simconnect::HANDLE handle, std::uint32_t clientDataId,
                                          std::uint32_t requestId, std::uint32_t defineId,
                                          simconnect::ClientDataPeriod period, std::uint32_t flags,
                                          std::uint32_t origin, std::uint32_t interval,
                                          std::uint32_t limit);
    // A write reaches every ON_SET request on the area, the writer's own
    // included, as one CLIENT_DATA at the next Dispatch holding the requested
    // bytes as written: with CLIENT_DATA_REQUEST_FLAG_CHANGED only when the
    // write changed them (a write of equal bytes sends nothing), without it
    // whenever the write touched them.
    simconnect::HRESULT SetClientData(simconnect::HANDLE handle, std::uint32_t clientDataId,
                                      std::uint32_t defineId, std::uint32_t flags, std::uint32_t reserved,
                                      std::uint32_t unitSize, const void* data);
    simconnect::HRESULT RequestSystemState(simconnect::HANDLE handle, std::uint32_t requestId,
                                           const char* state);
    simconnect::HRESULT SetSystemState(simconnect::HANDLE handle, const char* state,
                                       std::uint32_t integerValue, float floatValue,
                                       const char* stringValue);
    simconnect::HRESULT Text(simconnect::HANDLE handle, simconnect::TextType type, float seconds,
                             std::uint32_t eventId, std::uint32_t size, const void* text);

    // ---- the simulator's side ----
    // While set, Open fails with a null handle (the scenario withholds SimConnect).
    void SetOpenFails(bool fails);
    // Step 4 of the host's frame. For each connection in the order opened:
    //  1. the messages queued before this Dispatch began, in order (OPEN,
    //     events, object add/remove, client data, system state);
    //  2. the answers to RequestDataOnSimObjectType, paused or not: one
    //     SIMOBJECT_DATA_BYTYPE per object in the radius, entryNumber 1..n
    //     of outOf n, none for an empty list;
    //  3. only when simFrame (not paused): SIM_FRAME requests, ONCE requests
    //     (delivered once, the first sim frame after the request) and SECOND
    //     requests (once per second of simulation time);
    //  4. VISUAL_FRAME requests, paused or not;
    //  5. client data requested ONCE or VISUAL_FRAME, for areas that exist.
    // Within a step, requests go in ascending request id. SIMOBJECT_DATA
    // carries the object id as requested (0 for the user aircraft), entry 1
    // of 1; data of an object that no longer exists is not sent.
    void Dispatch(bool simFrame);
    // The deliveries of the Dispatches suspended in a procedure's modal loop,
    // to the connections they had not reached yet.
    void FinishSuspendedDispatches();
    // A system event to every client that subscribed to it ("SimStart",
    // "Pause", "Sound", "SimStop", "View", "PositionChanged", "CrashReset";
    // names compare case-insensitively): EVENT with UNKNOWN_GROUP, the
    // client's own event id and the data.
    void PostSystemEvent(const std::string& name, std::uint32_t data);
    // EVENT_OBJECT_ADDREMOVE (data = the object id) to the subscribers of
    // "ObjectAdded" or "ObjectRemoved".
    void PostObjectAddRemove(bool added, std::uint32_t objectId, simconnect::SimObjectType type);
    // A simulator event as the pilot's input: clients that mapped it and
    // hold it in a notification group get it in ascending group priority
    // (ties: the order connections opened). A maskable event in a group of
    // maskable priority (GROUP_PRIORITY_HIGHEST_MASKABLE or a larger number)
    // stops there: the groups after it do not get it and the world does not
    // apply it, and the result is true. Otherwise the world applies it.
    bool SendSimEvent(const std::string& name, std::uint32_t data);
    // A keyboard key ("A", "Tab", "Shift+A", "Ctrl+Shift+F1", "VK_ADD") or a
    // controller input ("joystick:0:button:5") going down or up; texts
    // compare case-insensitively with modifiers in any order. Every input
    // group that is on (a new group is on) and maps the text queues its down
    // or up event with its value, in ascending group priority, as an EVENT
    // whose group is the notification group holding that event id
    // (UNKNOWN_GROUP when none). True when any of those mappings is
    // maskable; otherwise the world sees the key and the result is false.
    bool KeyInput(const std::string& keyText, bool down);
    // Picks an Add-ons menu item by its text: EVENT (UNKNOWN_GROUP, the
    // item's event id, its data) to its owner. False when there is none, or
    // when the item holds sub-items (picking it only opens them).
    bool PickMenu(const std::string& text);
    // An outside tool writes into a named area (created by a client or by
    // CreateAreaOutside); false when the area is unknown or too small.
    bool WriteClientDataOutside(const std::string& area, std::uint32_t offset, const void* data,
                                std::uint32_t size, const std::string& writer);
    // An outside client's own area, such as a pilot client's (zero-filled,
    // 1 to 8192 bytes); an area that exists already is left as it is.
    void CreateAreaOutside(const std::string& area, std::uint32_t size);
    // Whether some client has asked for the area's data (ON_SET and the like).
    bool AreaRequested(const std::string& area) const;
    // The stored value that RequestSystemState("DialogMode") answers with.
    void SetDialogMode(std::uint32_t value);
    // While refused, SetSystemState("DialogMode") is journalled but the
    // stored value stays 0: the simulator does not go into dialog mode.
    void RefuseDialogMode(bool refused);
    std::uint32_t DialogMode() const;

    // ---- inspection ----
    bool HasConnection(const std::string& clientName) const;
    // A client's dispatch procedure and its context (null when it has none),
    // for tests that hand it a message the server would not send now.
    std::pair<simconnect::DispatchProc, void*> Procedure(const std::string& clientName) const;
    std::vector<std::string> MenuItems() const;  // texts, in the order the menu shows them
    // Bytes of a named area; empty when there is none.
    std::vector<std::uint8_t> AreaBytes(const std::string& area) const;
    // Declarations of a client's data definition: datum, unit, type, in order.
    struct Datum {
        std::string name;
        std::string unit;
        simconnect::DataType type;
    };
    std::vector<Datum> DataDefinition(const std::string& clientName, std::uint32_t defineId) const;
    // A client's client-data definition: (offset, size) of each entry, in order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ClientDataDefinition(const std::string& clientName,
                                                                              std::uint32_t defineId) const;
    std::vector<std::string> SubscribedSystemEvents(const std::string& clientName) const;
    bool InputGroupOn(const std::string& clientName, std::uint32_t inputGroupId) const;
    SimConnectJournal& Journal();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace simhost
