// The controllers' binding files: their names, and which of their records
// bind a command.
#include "systems/core/controls/binding_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The command is given as the file stores it, one above its index in the bindings: 13 ends up in
// bindings[12]. With kind 1 the button field holds a hat's number, which has a narrower range than
// a button's.
BindingFileRecord Record(std::int16_t command, std::int16_t button, std::uint8_t kind = 0,
                         std::int16_t second = 0, std::uint8_t axis = 0) {
    BindingFileRecord r{};
    r.command = command;
    r.kind = kind;
    r.button = button;
    r.second = second;
    r.state = 255;
    r.axis = axis;
    return r;
}

// Lays out a file as a 4-byte count followed by the records' raw bytes, back to back. The count is
// written as given and never checked against the records, so a case can claim 5 records and hold
// one, or claim -1.
std::vector<std::uint8_t> File(std::int32_t count, const std::vector<BindingFileRecord>& records) {
    std::vector<std::uint8_t> bytes(4);
    std::memcpy(bytes.data(), &count, 4);
    for (const BindingFileRecord& r : records) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
        bytes.insert(bytes.end(), p, p + sizeof r);
    }
    return bytes;
}

// The groups are lower-case hex padded with zeros, so 0x0002 gives "0002" and the byte 255 gives
// "ff". The last eight bytes are split two and six by the dash.
TEST(BindingFiles, AreNamedByTheControllersInstanceGuid) {
    const platform::Guid g{0x6f1d2b61, 0xd5a0, 0x11cf, {0xbf, 0xc7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    EXPECT_EQ(BindingFileName(g), "6f1d2b61-d5a0-11cf-bfc7-444553540000.kpdx");
    EXPECT_EQ(BindingFileName({0xABCDEF01, 0x0002, 0xF003, {0, 1, 2, 3, 4, 5, 6, 255}}),
              "abcdef01-0002-f003-0001-0203040506ff.kpdx");
}

// The file's count says how many records follow; reading stops where the
// bytes end, and each record in range binds its command (number + 1).
TEST(BindingFiles, BindTheirRecordsInRangeUpToTheCountOrTheirEnd) {
    std::vector<std::uint8_t> cut = File(2, {Record(13, 1), Record(12, 2)});
    // One byte less leaves the second record incomplete while the count still says 2, so just
    // command 13 may bind.
    cut.resize(cut.size() - 1);
    // hasFile depends on the count alone: it is false without four bytes to read it from or when
    // it is not positive, and true even if every record is then rejected. The bound lists hold
    // indices, so command 29 appears as 28.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        bool hasFile;
        std::vector<int> bound;  // commands with a binding afterwards
    } cases[] = {
        {"shorter than its count", {1, 0, 0}, false, {}},
        {"a count of 0", File(0, {Record(13, 1)}), false, {}},
        {"a negative count", File(-1, {Record(13, 1)}), false, {}},
        {"a count beyond the records", File(5, {Record(13, 1)}), true, {12}},
        {"a record cut short is dropped", cut, true, {12}},
        {"fewer records counted than held", File(1, {Record(13, 1), Record(12, 2)}), true, {12}},
        {"commands outside 1 to 29", File(3, {Record(0, 1), Record(30, 1), Record(29, 1)}), true, {28}},
        {"buttons outside 1 to 128",
         File(3, {Record(1, 0), Record(2, 129), Record(3, 128, 0, 128)}),
         true,
         {2}},
        {"a second button outside 0 to 128", File(2, {Record(1, 5, 0, -1), Record(2, 5, 0, 129)}), true, {}},
        {"hats outside 1 to 4", File(3, {Record(1, 0, 1), Record(2, 5, 1), Record(3, 4, 1)}), true, {2}},
        {"axis codes outside 0 to 7; an axis binding needs no button",
         File(2, {Record(1, 0, 0, 0, 8), Record(2, 0, 0, 0, 7)}),
         true,
         {1}},
    };
    for (const auto& c : cases) {
        // Fresh bindings for each case, so nothing carries over; an entry naming controller 3 was
        // written by this call.
        InputBinding bindings[kBoundCommands];
        const BindingFileResult r = ApplyBindingFile(c.file.data(), c.file.size(), 3, bindings);
        EXPECT_EQ(r.hasFile, c.hasFile) << c.name;
        std::vector<int> bound;
        for (int n = 0; n < kBoundCommands; ++n)
            if (bindings[n].controller == 3) bound.push_back(n);
        EXPECT_EQ(bound, c.bound) << c.name;
        // No case binds the same command twice, which is why the number applied can be compared
        // with the number of bound commands.
        EXPECT_EQ(r.applied, static_cast<int>(c.bound.size())) << c.name;
    }
}

// Records are applied in file order and files in call order, with the last one winning: button 7
// replaces button 1 within the first file, then controller 1 takes the command over with button 2.
// Both calls must share one bindings array for this to show.
TEST(BindingFiles, ALaterRecordAndALaterControllerReplaceAnEarlierBinding) {
    InputBinding bindings[kBoundCommands];
    const std::vector<std::uint8_t> first = File(2, {Record(13, 1), Record(13, 7)});
    ApplyBindingFile(first.data(), first.size(), 0, bindings);
    EXPECT_EQ(bindings[12].controller, 0);
    EXPECT_EQ(bindings[12].record.button, 7);
    const std::vector<std::uint8_t> second = File(1, {Record(13, 2)});
    ApplyBindingFile(second.data(), second.size(), 1, bindings);
    EXPECT_EQ(bindings[12].controller, 1);
    EXPECT_EQ(bindings[12].record.button, 2);
}

}  // namespace
