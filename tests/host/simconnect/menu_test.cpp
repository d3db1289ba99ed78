// The Add-ons menu: items, sub-items, picks and the journal.
#include "server_fixture.h"

namespace simhost::testing {
namespace {

using Items = std::vector<std::string>;

// Checks the menu that several clients share: what it shows, who hears of a pick and what the
// journal records. Items and sub-items are added under ids chosen by the client, a pick is made by
// its text, and the event reaches the client that added the entry at the next Dispatch.
// AddSystemsMenu builds one item with five sub-items, six entries in all, which the counts in both
// tests start from.
class MenuTest : public ServerTest {
protected:
    // The systems module's menu.
    void AddSystemsMenu() {
        ASSERT_EQ(server.MenuAddItem(sys, "Orvane ZR-5B", 48, 0), kOk);
        const std::pair<const char*, std::uint32_t> subs[] = {{"Air Starter On/Off", 49},
                                                              {"Engine 1 Starter Selection", 50},
                                                              {"Engine 2 Starter Selection", 51},
                                                              {"Reload Trim Slider Settings", 54},
                                                              {"Set Afterburner Threshold", 55}};
        // The 48 names the parent by its id, so the item has to be added first.
        for (auto [text, id] : subs) ASSERT_EQ(server.MenuAddSubItem(sys, 48, text, id, 0), kOk);
    }
};

TEST_F(MenuTest, ItemsShowWithTheirSubItemsAndPicksSendTheirEvent) {
    // A second client is needed to show that a pick goes to the owner of the entry and to nobody
    // else.
    Recorder menuClient;
    simconnect::HANDLE prx = menuClient.Connect(server, "ZR-5B PRX Configuration Menu");
    server.Dispatch(true);
    // Drops what connecting produced, so that the later Take holds only the pick.
    menuClient.Take();
    AddSystemsMenu();
    ASSERT_EQ(server.MenuAddItem(prx, "ZR-5B PRX Configuration Menu", 0, 5), kOk);
    // Added after the other client's item, yet expected above it in the list: sub-items are shown
    // under their parent, not in order of arrival.
    ASSERT_EQ(server.MenuAddSubItem(sys, 48, "Late Sub-item", 56, 0), kOk);
    EXPECT_EQ(server.MenuItems(),
              (Items{"Orvane ZR-5B", "Air Starter On/Off", "Engine 1 Starter Selection",
                     "Engine 2 Starter Selection", "Reload Trim Slider Settings", "Set Afterburner Threshold",
                     "Late Sub-item", "ZR-5B PRX Configuration Menu"}));

    world.time = 8.0;
    EXPECT_TRUE(server.PickMenu("Set Afterburner Threshold"));
    EXPECT_TRUE(server.PickMenu("ZR-5B PRX Configuration Menu"));
    EXPECT_FALSE(server.PickMenu("Orvane ZR-5B"));  // only opens its sub-items
    EXPECT_FALSE(server.PickMenu("No Such Item"));
    server.Dispatch(true);
    auto mine = client.Take();
    ASSERT_EQ(mine.size(), 1u);
    auto e = mine[0].As<simconnect::RecvEvent>();
    EXPECT_EQ(e.groupId, simconnect::UNKNOWN_GROUP);
    EXPECT_EQ(e.eventId, 55u);
    auto theirs = menuClient.Take();
    ASSERT_EQ(theirs.size(), 1u);
    // Id 0 is an ordinary event id here, and the 5 given with the item comes back as the event's
    // data.
    EXPECT_EQ(theirs[0].As<simconnect::RecvEvent>().eventId, 0u);
    EXPECT_EQ(theirs[0].As<simconnect::RecvEvent>().data, 5u);

    const auto& j = server.Journal().menus;
    // Eight additions (one item, five sub-items, the other client's item and the late sub-item)
    // and two picks. The two failed picks leave no entry, so the first pick is at index 8.
    ASSERT_EQ(j.size(), 10u);
    EXPECT_EQ(j[0].action, "add");
    EXPECT_EQ(j[0].client, "ZT_ZR5B_SYS");
    EXPECT_EQ(j[8].action, "pick");
    EXPECT_EQ(j[8].text, "Set Afterburner Threshold");
    EXPECT_EQ(j[8].id, 55u);
    EXPECT_EQ(j[8].t, 8.0);
}

TEST_F(MenuTest, DeletingAnItemTakesItsSubItems) {
    AddSystemsMenu();
    EXPECT_EQ(server.MenuAddItem(sys, "Again", 48, 0), kFail);          // the id is taken
    // Id 49 exists but is itself a sub-item; id 70 in the next call does not exist at all.
    EXPECT_EQ(server.MenuAddSubItem(sys, 49, "Deeper", 60, 0), kFail);  // sub-items have no sub-items
    EXPECT_EQ(server.MenuAddSubItem(sys, 70, "Orphan", 60, 0), kFail);
    // The same call removes a single sub-item by its id, leaving the item and four sub-items.
    ASSERT_EQ(server.MenuDeleteItem(sys, 50), kOk);
    EXPECT_EQ(server.MenuItems().size(), 5u);
    const std::size_t before = server.Journal().menus.size();
    ASSERT_EQ(server.MenuDeleteItem(sys, 48), kOk);
    EXPECT_TRUE(server.MenuItems().empty());
    // One entry for the item and one for each of the four sub-items that go with it.
    EXPECT_EQ(server.Journal().menus.size(), before + 5);
    EXPECT_EQ(server.Journal().menus.back().action, "remove");
    EXPECT_EQ(server.MenuDeleteItem(sys, 48), kFail);
    EXPECT_FALSE(server.PickMenu("Air Starter On/Off"));
}

}  // namespace
}  // namespace simhost::testing
