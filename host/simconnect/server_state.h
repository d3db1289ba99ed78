// The server's records: one Connection per Open with everything its client
// declared, and what all clients share (the Add-ons menu, the client-data
// areas, the system state, the journal). Internal to host/simconnect.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/simconnect/server.h"
#include "host/simconnect/world_port.h"
#include "platform/simconnect.h"
#include "simhost/recycled_list.h"

namespace simhost::sc {

using Bytes = std::vector<std::uint8_t>;

// One message as its client receives it: an 8-byte aligned, zero-filled
// block that always holds the whole struct, `size` bytes of which count.
class Message {
public:
    template <class T>
    static Message Make(simconnect::RecvId id, std::size_t size = sizeof(T)) {
        Message m;
        m.Reset<T>(id, size);
        return m;
    }
    // Makes this a new message in place, reusing its storage: what is due
    // every frame is built in messages kept from frame to frame.
    template <class T>
    void Reset(simconnect::RecvId id, std::size_t size = sizeof(T)) {
        storage_.assign((std::max(size, sizeof(T)) + sizeof(Block) - 1) / sizeof(Block), Block{});
        T* t = new (storage_.data()) T{};
        t->size = static_cast<std::uint32_t>(size);
        t->version = 1;
        t->id = id;
        size_ = t->size;
    }
    template <class T>
    T* As() {
        return reinterpret_cast<T*>(storage_.data());
    }
    simconnect::Recv* Get() { return As<simconnect::Recv>(); }
    std::uint32_t Size() const { return size_; }
    std::uint32_t Id() const { return reinterpret_cast<const simconnect::Recv*>(storage_.data())->id; }

private:
    struct alignas(8) Block {
        std::byte bytes[8];
    };
    std::vector<Block> storage_;
    std::uint32_t size_ = 0;
};

using Messages = RecycledList<Message>;

Message EventMessage(std::uint32_t groupId, std::uint32_t eventId, std::uint32_t data);
// SIMOBJECT_DATA, SIMOBJECT_DATA_BYTYPE and CLIENT_DATA, made in place.
void FillDataMessage(Message& m, simconnect::RecvId id, std::uint32_t requestId, std::uint32_t objectId,
                     std::uint32_t defineId, std::uint32_t flags, std::uint32_t entryNumber,
                     std::uint32_t outOf, const Bytes& data);

// ---- data definitions and object requests ----
struct DataEntry {
    std::string datum;
    std::string unit;
    simconnect::DataType type;
    SimConnectWorld::VariableKey key;  // the world's resolution of datum and unit
};
// Bytes an entry of the type takes in a data block; 0 for a type this
// server does not pack.
std::size_t DataTypeSize(simconnect::DataType type);
// The data block of a definition for an object, into `out` (whose storage
// is reused from one frame to the next).
void PackDefinition(SimConnectWorld& world, std::uint32_t objectId, const std::vector<DataEntry>& entries,
                    Bytes* out);

// The repeat rule a data request shares with a client-data request: with
// CHANGED, only data that differs from the last delivery is sent again.
struct DeliveryHistory {
    bool sent = false;
    Bytes lastBytes;
    // Records the delivery when it is due; false when CHANGED holds it back.
    bool Take(const Bytes& bytes, bool changedOnly);
};

struct ObjectRequest {
    std::uint32_t defineId;
    std::uint32_t objectId;
    simconnect::Period period;
    std::uint32_t flags;
    std::uint64_t madeAt;  // dispatch serial at the request: served from the next Dispatch on
    DeliveryHistory history;
    std::optional<double> lastSecond;  // SECOND: simulation time it was last due
};
struct TypeRequest {
    std::uint32_t requestId;
    std::uint32_t defineId;
    double radiusMeters;
    simconnect::SimObjectType type;
    std::uint64_t madeAt;
};

// ---- events ----
struct NotificationGroup {
    std::uint32_t priority = simconnect::GROUP_PRIORITY_DEFAULT;
    std::map<std::uint32_t, bool> events;  // client event id -> maskable
};
struct InputMapping {
    std::string text;  // normalised
    std::uint32_t downEvent;
    std::uint32_t downValue;
    std::uint32_t upEvent;
    std::uint32_t upValue;
    bool maskable;
};
struct InputGroup {
    bool on = true;
    std::uint32_t priority = simconnect::GROUP_PRIORITY_DEFAULT;
    std::vector<InputMapping> mappings;
};

// ---- client data ----
struct ClientDataEntry {
    std::uint32_t offset;
    std::uint32_t size;
};
struct ClientDataRequest {
    std::string area;
    std::uint32_t defineId;
    std::vector<ClientDataEntry> entries;  // the definition as it stood at the request
    simconnect::ClientDataPeriod period;
    std::uint32_t flags;
    std::uint64_t madeAt;
    DeliveryHistory history;
};
struct Area {
    Bytes bytes;
};
constexpr std::uint32_t kMaxClientDataSize = 8192;

struct Connection {
    std::string name;
    std::size_t order = 0;  // position among all connections ever opened
    simconnect::DispatchProc dispatch = nullptr;
    void* context = nullptr;
    std::deque<Message> queue;

    std::vector<std::pair<std::uint32_t, std::string>> systemEvents;  // client id, name, in order
    std::map<std::uint32_t, std::vector<DataEntry>> definitions;
    std::map<std::uint32_t, ObjectRequest> objectRequests;
    std::vector<TypeRequest> typeRequests;
    std::map<std::uint32_t, std::string> clientEvents;  // id -> simulator event ("" private)
    std::map<std::uint32_t, NotificationGroup> groups;
    std::map<std::uint32_t, InputGroup> inputGroups;
    std::map<std::uint32_t, std::string> areaNames;
    std::map<std::uint32_t, std::vector<ClientDataEntry>> clientDefinitions;
    std::map<std::uint32_t, ClientDataRequest> clientRequests;

    // The notification group holding a client event, if any.
    std::optional<std::pair<std::uint32_t, const NotificationGroup*>> GroupOf(std::uint32_t eventId) const;
};

struct MenuItem {
    Connection* owner;
    std::string text;
    std::uint32_t eventId;
    std::uint32_t data;
    std::optional<std::uint32_t> parent;  // a sub-item's parent event id
};

// One Dispatch: the messages it took from each connection and how far it
// has come. A procedure that runs a modal loop suspends it; the next
// Dispatch, from inside that loop, first delivers the rest of it.
struct DispatchPass {
    std::uint64_t serial = 0;
    bool simFrame = false;
    // The connections it serves with the messages it took from each. The
    // server keeps a pass for each depth of nesting from one Dispatch to the
    // next, so that a frame allocates nothing for it.
    RecycledList<std::pair<Connection*, Messages>> batch;
    std::size_t next = 0;
};

struct ServerState {
    explicit ServerState(SimConnectWorld& w) : world(w) {}

    SimConnectWorld& world;
    std::vector<std::unique_ptr<Connection>> connections;  // open, in the order opened
    // Connections closed while a Dispatch runs stay allocated (emptied)
    // until it ends: its list of connections never points at freed memory
    // or at a connection opened meanwhile. Others are freed at once.
    std::vector<std::unique_ptr<Connection>> retired;
    std::size_t opened = 0;
    bool openFails = false;
    std::uint64_t dispatchSerial = 0;  // number of the current or last Dispatch
    std::vector<DispatchPass*> passes;  // the Dispatches under way, outermost first
    // Connections whose procedure runs now (innermost last): they get no
    // message until it returns.
    std::vector<const Connection*> inProcedure;
    std::vector<MenuItem> menu;  // in display order: each item, then its sub-items
    std::map<std::string, Area> areas;
    std::uint32_t dialogMode = 0;
    bool dialogModeRefused = false;  // SetSystemState("DialogMode") leaves it at 0
    SimConnectJournal journal;
    // Kept from frame to frame so that a frame allocates nothing: a pass
    // for each depth of Dispatches under way, the lists the data due in one
    // phase is built in (one for each delivery under way, so that a Dispatch
    // from inside a procedure never refills one still being delivered), and
    // the bytes of one data block.
    std::vector<std::unique_ptr<DispatchPass>> passPool;
    std::vector<std::unique_ptr<Messages>> dueLists;
    std::size_t duesInUse = 0;
    Bytes packed;

    // The open connection of a handle; null for null, closed or foreign ones.
    Connection* Find(simconnect::HANDLE handle) const;
    bool IsOpen(const Connection* connection) const;
    bool InProcedure(const Connection* connection) const {
        return std::find(inProcedure.begin(), inProcedure.end(), connection) != inProcedure.end();
    }
    // The first open connection of a client name.
    const Connection* FindByName(const std::string& name) const;
    static simconnect::HANDLE HandleOf(const Connection* connection);
};

// ---- helpers shared across the server's files ----
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string Upper(std::string_view text);

// Canonical form of an input-event text ("ctrl+shift+f1" -> "CTRL+SHIFT+F1",
// "Shift+Ctrl+A" -> "CTRL+SHIFT+A", "joystick:0:button:05" ->
// "JOYSTICK:0:BUTTON:5"); nullopt for a text the server does not accept.
std::optional<std::string> NormaliseInputText(std::string_view text);

// Delivers a simulator event through every client's notification groups by
// priority; true when a maskable group masked it (the world was not told).
bool RouteSimEvent(ServerState& s, const std::string& name, std::uint32_t data);

// Removes a connection's menu items (journalled), used by Close.
void RemoveMenuItemsOf(ServerState& s, const Connection& owner);

// Queues CLIENT_DATA for every ON_SET request that the write concerns.
// `written` holds (offset, size) of the bytes written into the area.
void NotifyClientDataWrite(ServerState& s, const std::string& area, const Bytes& before,
                           const std::vector<ClientDataEntry>& written);
// The requested bytes of an area, zero beyond its end, into `out`.
void ExtractClientData(const Bytes& area, const std::vector<ClientDataEntry>& entries, Bytes* out);

// Messages due for a connection at a Dispatch, by phase, added to `out`.
void DueTypeData(ServerState& s, Connection& c, std::uint64_t serial, Messages* out);
void DueObjectData(ServerState& s, Connection& c, std::uint64_t serial, bool simPhase, Messages* out);
void DueClientData(ServerState& s, Connection& c, std::uint64_t serial, Messages* out);

}  // namespace simhost::sc

namespace simhost {
struct SimConnectServer::Impl : sc::ServerState {
    using ServerState::ServerState;
};
}  // namespace simhost
