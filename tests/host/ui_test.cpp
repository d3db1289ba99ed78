/*
 * Checks that a message box is logged and answered without waiting for a user, and that text
 * converts between UTF-8 and UTF-16 even when it is malformed or null.
 */
#include <gtest/gtest.h>

#include "host/ui/message_boxes.h"
#include "host/ui/text16.h"

namespace simhost {
namespace {

TEST(MessageBoxes, RecordedAndAnsweredAtOnce) {
    EventLog log;
    MessageBoxes boxes(log, [] { return 0.5; });
    EXPECT_EQ(boxes.Show(u"Failed to start PDK", u"Error", 0x10), MessageBoxes::kIdOk);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    const auto events = log.OfKind("message_box");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->t, 0.5);
    EXPECT_EQ(std::get<std::string>(*events[0]->Field("text")), "Failed to start PDK");
    EXPECT_EQ(std::get<std::string>(*events[0]->Field("caption")), "Error");
    EXPECT_EQ(std::get<std::string>(*events[0]->Field("buttons")), "OK");
}

TEST(Text16, RoundTripsAndSurvivesBrokenInput) {
    EXPECT_EQ(ToUtf8(u"Gr\u00fc\u00df \U0001F600"), "Gr\xc3\xbc\xc3\x9f \xf0\x9f\x98\x80");
    EXPECT_EQ(ToUtf16("Gr\xc3\xbc\xc3\x9f"), u"Gr\u00fc\u00df");
    // 0xD800 opens a surrogate pair that b does not complete, so U+FFFD takes its place and b is
    // kept.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    // The literal is split because \xbd would otherwise take the b as another hex digit.
    EXPECT_EQ(ToUtf8(lone), "a\xef\xbf\xbd" "b");
    EXPECT_EQ(ToUtf8(nullptr), "");
}

}  // namespace
}  // namespace simhost
