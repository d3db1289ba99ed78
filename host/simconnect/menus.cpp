// The simulator's Add-ons menu: items and sub-items of every client, shown
// in the order added, each item followed by its sub-items.
#include <algorithm>

#include "host/simconnect/server_state.h"

namespace simhost {

using platform::kFail;
using platform::kOk;
using simconnect::HRESULT;

namespace {

// Keeps one flat list of the menu items of all clients, in which the sub-items of an item stand
// directly behind it and carry its event id as parent. Adding, deleting and picking search this
// list and journal what they change or pick. Event ids are unique within a client but not between
// clients, so lookups by id compare the owner too. A pick only queues an event on the owner's
// connection, and a Dispatch delivers it later.
void JournalMenu(sc::ServerState& s, const sc::MenuItem& item, const char* action) {
    s.journal.menus.push_back({s.world.SimTime(), item.owner->name, item.text, item.eventId, action});
}

// Items and sub-items share one set of ids, so a sub-item can't reuse the id of an item of the
// same client.
bool OwnsEvent(const sc::ServerState& s, const sc::Connection* c, std::uint32_t eventId) {
    return std::any_of(s.menu.begin(), s.menu.end(),
                       [&](const sc::MenuItem& m) { return m.owner == c && m.eventId == eventId; });
}

// Removes the items that match (journalled, in menu order).
template <class Match>
void RemoveItems(sc::ServerState& s, Match match) {
    for (auto it = s.menu.begin(); it != s.menu.end();) {
        if (!match(*it)) {
            ++it;
            continue;
        }
        // The journal entry is made from the item and its owner's name, so it must be written
        // before the erase.
        JournalMenu(s, *it, "remove");
        it = s.menu.erase(it);
    }
}

}  // namespace

HRESULT SimConnectServer::MenuAddItem(simconnect::HANDLE handle, const char* text, std::uint32_t menuEventId,
                                      std::uint32_t data) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || text == nullptr || OwnsEvent(s, c, menuEventId)) return kFail;
    // The end of the list lies behind the last item's sub-items, so a new item never splits a
    // group.
    s.menu.push_back({c, text, menuEventId, data, std::nullopt});
    JournalMenu(s, s.menu.back(), "add");
    return kOk;
}

HRESULT SimConnectServer::MenuAddSubItem(simconnect::HANDLE handle, std::uint32_t menuEventId,
                                         const char* text, std::uint32_t subMenuEventId, std::uint32_t data) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || text == nullptr || OwnsEvent(s, c, subMenuEventId)) return kFail;
    // Only the same client's top-level items qualify, which limits the menu to two levels.
    auto parent = std::find_if(s.menu.begin(), s.menu.end(), [&](const sc::MenuItem& m) {
        return m.owner == c && m.eventId == menuEventId && !m.parent;
    });
    if (parent == s.menu.end()) return kFail;
    // Skips the sub-items already there. With A, A1, B in the menu, a new sub-item A2 of A goes in
    // front of B, giving A, A1, A2, B.
    auto end = std::next(parent);
    while (end != s.menu.end() && end->parent) ++end;
    auto added = s.menu.insert(end, {c, text, subMenuEventId, data, menuEventId});
    JournalMenu(s, *added, "add");
    return kOk;
}

// Deleting an item also deletes its sub-items.
HRESULT SimConnectServer::MenuDeleteItem(simconnect::HANDLE handle, std::uint32_t menuEventId) {
    sc::ServerState& s = *impl_;
    sc::Connection* c = s.Find(handle);
    if (c == nullptr || !OwnsEvent(s, c, menuEventId)) return kFail;
    RemoveItems(s, [&](const sc::MenuItem& m) {
        // The parent id is compared under the same owner, because another client may use the same
        // number for an item of its own.
        return m.owner == c && (m.eventId == menuEventId || (m.parent && *m.parent == menuEventId));
    });
    return kOk;
}

// An item that holds sub-items only opens them: it sends nothing.
bool SimConnectServer::PickMenu(const std::string& text) {
    sc::ServerState& s = *impl_;
    for (std::size_t i = 0; i < s.menu.size(); ++i) {
        const sc::MenuItem& m = s.menu[i];
        // The first item with this text decides, even if a later one has the same text.
        if (m.text != text) continue;
        // Looking at the next entry is enough because sub-items stand directly behind their item.
        // A sub-item is tested first, since its neighbour may be another sub-item of the same
        // parent.
        const bool hasSubItems = !m.parent && i + 1 < s.menu.size() && s.menu[i + 1].parent;
        if (hasSubItems) return false;
        JournalMenu(s, m, "pick");
        m.owner->queue.push_back(sc::EventMessage(simconnect::UNKNOWN_GROUP, m.eventId, m.data));
        return true;
    }
    return false;
}

std::vector<std::string> SimConnectServer::MenuItems() const {
    std::vector<std::string> out;
    for (const sc::MenuItem& m : impl_->menu) out.push_back(m.text);
    return out;
}

namespace sc {

void RemoveMenuItemsOf(ServerState& s, const Connection& owner) {
    // A sub-item has the same owner as its item, so removing by owner leaves no sub-item without
    // its parent.
    RemoveItems(s, [&](const MenuItem& m) { return m.owner == &owner; });
}

}  // namespace sc
}  // namespace simhost
