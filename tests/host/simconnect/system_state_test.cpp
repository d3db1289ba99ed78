// "DialogMode" as the configuration menu uses it, and recorded texts.
#include "server_fixture.h"

namespace simhost::testing {
namespace {

TEST_F(ServerTest, DialogModeIsStoredAndAnswered) {
    // The configuration menu's pick: set dialog mode, ask for it, run the
    // dialog while the answer says so, then clear it.
    std::vector<std::uint32_t> answers;
    client.onMessage = [&](const simconnect::Recv& m) {
        if (m.id == simconnect::RECV_ID_EVENT) {
            EXPECT_EQ(server.SetSystemState(sys, "DialogMode", 1, 0.0f, nullptr), kOk);
            EXPECT_EQ(server.RequestSystemState(sys, 0, "DialogMode"), kOk);
        } else if (m.id == simconnect::RECV_ID_SYSTEM_STATE) {
            const auto& s = static_cast<const simconnect::RecvSystemState&>(m);
            EXPECT_EQ(s.requestId, 0u);
            EXPECT_EQ(m.size, sizeof(simconnect::RecvSystemState));
            answers.push_back(s.integerValue);
            EXPECT_EQ(server.SetSystemState(sys, "DialogMode", 0, 0.0f, nullptr), kOk);
        }
    };
    ASSERT_EQ(server.MenuAddItem(sys, "ZR-5B PRX Configuration Menu", 0, 0), kOk);
    ASSERT_TRUE(server.PickMenu("ZR-5B PRX Configuration Menu"));
    server.Dispatch(true);
    EXPECT_EQ(server.DialogMode(), 1u);
    server.Dispatch(true);
    EXPECT_EQ(answers, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(server.DialogMode(), 0u);
    const auto& j = server.Journal().systemStates;
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].state, "DialogMode");
    EXPECT_EQ(j[0].integerValue, 1u);
    EXPECT_EQ(j[1].integerValue, 0u);

    // The simulator refusing dialog mode: a scripted 0 answers.
    server.SetDialogMode(0);
    client.onMessage = nullptr;
    client.Take();
    ASSERT_EQ(server.RequestSystemState(sys, 4, "dialogmode"), kOk);
    server.SetDialogMode(2);  // the answer is taken when asked
    server.Dispatch(true);
    auto got = client.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].As<simconnect::RecvSystemState>().integerValue, 0u);
    EXPECT_EQ(server.RequestSystemState(sys, 5, "Sim"), kFail);
    EXPECT_EQ(server.SetSystemState(sys, "Sim", 1, 0.0f, nullptr), kFail);
    EXPECT_EQ(server.RequestSystemState(sys, 5, nullptr), kFail);
}

// A simulator that does not go into dialog mode: the request is journalled,
// the state stays 0 and the answer says so.
TEST_F(ServerTest, ARefusedDialogModeStaysZero) {
    server.SetDialogMode(1);
    server.RefuseDialogMode(true);
    EXPECT_EQ(server.DialogMode(), 0u);
    ASSERT_EQ(server.SetSystemState(sys, "DialogMode", 1, 0.0f, nullptr), kOk);
    ASSERT_EQ(server.RequestSystemState(sys, 0, "DialogMode"), kOk);
    server.Dispatch(true);
    const auto got = client.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].As<simconnect::RecvSystemState>().integerValue, 0u);
    ASSERT_EQ(server.Journal().systemStates.size(), 1u);
    EXPECT_EQ(server.Journal().systemStates[0].integerValue, 1u);
    server.RefuseDialogMode(false);
    ASSERT_EQ(server.SetSystemState(sys, "DialogMode", 1, 0.0f, nullptr), kOk);
    EXPECT_EQ(server.DialogMode(), 1u);
}

TEST_F(ServerTest, TextsAreJournalledUpToTheirFirstZero) {
    struct Case {
        std::vector<char> bytes;
        std::uint32_t size;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{'G', 'E', 'A', 'R', '\0', 'x'}, 6, "GEAR"},
        {{'A', 'B', 'C', 'D'}, 3, "ABC"},  // no zero within the size: nothing past it is read
        {{'Z'}, 0, ""},
    };
    world.time = 2.5;
    for (const Case& c : cases)
        ASSERT_EQ(server.Text(sys, simconnect::TextType::PRINT_WHITE, 4.0f, 2, c.size, c.bytes.data()), kOk);
    const auto& j = server.Journal().texts;
    ASSERT_EQ(j.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(j[i].text, cases[i].text);
        EXPECT_EQ(j[i].bytes, cases[i].size);
    }
    EXPECT_EQ(j[0].t, 2.5);
    EXPECT_EQ(j[0].client, "ZT_ZR5B_SYS");
    EXPECT_EQ(j[0].seconds, 4.0f);
    EXPECT_EQ(j[0].type, 0x101u);
    EXPECT_EQ(server.Text(sys, simconnect::TextType::PRINT_WHITE, 4.0f, 2, 5, nullptr), kFail);
    server.Dispatch(true);
    EXPECT_TRUE(client.messages.empty());  // no message for a text
}

}  // namespace
}  // namespace simhost::testing
