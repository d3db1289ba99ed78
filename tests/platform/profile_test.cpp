// INI profile reads and writes with the Windows rules.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_host.h"
#include "platform/text.h"
#include "platform/win.h"

namespace {

using zr_test::TempDir;

// Feeds small INI files to the private-profile calls and compares the text, the returned length
// and the bytes left on disk. Three tables drive the string reads, integer reads and writes, and
// separate tests cover the wide calls, UTF-16 files and failures. Every test writes into its own
// temporary folder, so no case sees another's file. In a read case a null section or key asks for
// a list of names, size is what the call is told and may not exceed the test's 64-byte buffer, and
// returned leaves out the final terminator.
struct ReadCase {
    const char* name;
    const char* content;  // null: no file
    const char* section;
    const char* key;
    const char* defaultValue;
    std::uint32_t size;
    std::string expected;  // may hold terminators (lists)
    std::uint32_t returned;
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, GivesTheWindowsResult) {
    const ReadCase& c = GetParam();
    TempDir dir;
    if (c.content != nullptr) dir.Write("a.ini", c.content);
    const std::string file = dir.str() + "/a.ini";
    char out[64];
    // The filler shows a call that writes nothing or forgets the terminator, which zeroed memory
    // would hide.
    std::fill(std::begin(out), std::end(out), '#');
    EXPECT_EQ(win::GetPrivateProfileString(c.section, c.key, c.defaultValue, out, c.size, file.c_str()),
              c.returned);
    const bool list = c.section == nullptr || c.key == nullptr;
    // With size 0 there is no room even for a terminator, so the buffer must stay untouched.
    if (c.size == 0) {
        EXPECT_EQ(out[0], '#');
    } else if (list) {
        // A list holds terminators between its names, so it is compared over its full length, the
        // closing one included. A comparison as a C string would stop after the first name.
        EXPECT_EQ(std::string(out, c.expected.size()), c.expected);
    } else {
        EXPECT_EQ(std::string(out, strnlen(out, sizeof out)), c.expected);
    }
}

// The length is given because the constructor would otherwise stop at the first terminator. The
// five bytes are two names with a terminator each and one that ends the list, and the call returns
// 4.
const std::string kList1 = std::string("A\0B\0\0", 5);
const std::string kList2 = std::string("One\0Two\0\0", 9);

// Truncated: a size of 4 leaves room for "abc" and the terminator, so 3 is returned. ListCutShort:
// a size of 3 has to keep two bytes for the closing terminators, so one character of the names is
// left. KeysOfSection skips the comment line and stops at the next section. SectionNames passes a
// key as well, which is ignored when the section is null.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(
        ReadCase{"Plain", "[Sec]\r\nTitle=ZR-5B\r\n", "Sec", "Title", "d", 64, "ZR-5B", 5},
        ReadCase{"KeyWithTrailingBlank", "[Sec]\r\nTitle=ZR-5B\r\n", "Sec", "Title ", "d", 64, "ZR-5B", 5},
        ReadCase{"CaseOfSectionAndKey", "[Sec]\r\nTitle=ZR-5B\r\n", "sEC", "TITLE", "d", 64, "ZR-5B", 5},
        ReadCase{"BlanksAndTabsTrimmed", "[ Sec ]\n \tKey \t=\t value x \t\n", "Sec", "key", "d", 64,
                 "value x", 7},
        ReadCase{"MatchingQuotesRemoved", "[S]\nK=\"  quoted  \"\n", "S", "K", "d", 64, "  quoted  ", 10},
        ReadCase{"UnmatchedQuoteKept", "[S]\nK=\"open\n", "S", "K", "d", 64, "\"open", 5},
        ReadCase{"CommentLineIgnored", "[S]\n;K=hidden\n", "S", "K", "d", 64, "d", 1},
        ReadCase{"FirstEntryWins", "[S]\nK=1\nk=2\n", "S", "K", "d", 64, "1", 1},
        ReadCase{"EmptyValue", "[S]\nK=\n", "S", "K", "d", 64, "", 0},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[S]\nK=v\n", "S", "K", "d", 64, "v", 1},
        ReadCase{"Truncated", "[S]\nK=abcdef\n", "S", "K", "d", 4, "abc", 3},
        ReadCase{"SizeZero", "[S]\nK=abcdef\n", "S", "K", "d", 0, "", 0},
        ReadCase{"MissingKey", "[S]\nK=1\n", "S", "Other", "dflt", 64, "dflt", 4},
        ReadCase{"KeyOfAnotherSection", "[A]\nK=1\n[B]\nX=2\n", "B", "K", "dflt", 64, "dflt", 4},
        ReadCase{"MissingSection", "[S]\nK=1\n", "T", "K", "dflt", 64, "dflt", 4},
        ReadCase{"MissingFile", nullptr, "S", "K", "dflt", 64, "dflt", 4},
        ReadCase{"NullDefault", nullptr, "S", "K", nullptr, 64, "", 0},
        ReadCase{"DefaultLosesTrailingBlanks", nullptr, "S", "K", "dflt  ", 64, "dflt", 4},
        ReadCase{"DefaultTruncated", nullptr, "S", "K", "dflt", 3, "df", 2},
        ReadCase{"KeysOfSection", "[S]\nA=1\n;c\nB=2\n[T]\nC=3\n", "S", nullptr, "d", 64, kList1, 4},
        ReadCase{"ListCutShort", "[S]\nA=1\nB=2\n", "S", nullptr, "d", 3, std::string("A\0\0", 3), 1},
        ReadCase{"SectionNames", "[One]\nA=1\n[Two]\n", nullptr, "A", "d", 64, kList2, 8}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A null value and an empty one are different files: the first has no K line at all, the second
// has "K=".
struct IntCase {
    const char* value;  // null: no key
    std::int32_t expected;
};

class ProfileInt : public testing::TestWithParam<IntCase> {};

TEST_P(ProfileInt, ParsesTheLeadingInteger) {
    TempDir dir;
    const IntCase& c = GetParam();
    dir.Write("a.ini", c.value != nullptr ? std::string("[S]\nK=") + c.value + "\n" : "[S]\n");
    EXPECT_EQ(win::GetPrivateProfileInt("S", "K", 77, (dir.str() + "/a.ini").c_str()), c.expected);
}

// Text without a number gives 0, and only an empty or missing value gives the default 77. Digits
// after a sign count up to the first other character, and values out of range stop at the limits
// of 32 bits. The lowest one is written as a difference because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileInt,
                         testing::Values(IntCase{"42", 42}, IntCase{" -7x", -7}, IntCase{"abc", 0},
                                         IntCase{"", 77}, IntCase{nullptr, 77},
                                         IntCase{"99999999999", 2147483647},
                                         IntCase{"-99999999999", -2147483647 - 1}));

TEST(ProfileReadWide, ConvertsAndTruncatesInUtf16Units) {
    TempDir dir;
    dir.Write("a.ini", "[Städte]\nName=Zürich\n");
    const std::u16string file = text::Widen((dir.str() + "/a.ini").c_str());
    char16_t out[8];
    // The size counts UTF-16 units: 4 hold "Zür" and the terminator, although those three letters
    // take four bytes in the UTF-8 file.
    EXPECT_EQ(win::GetPrivateProfileString(u"sTädte", u"name", u"", out, 4, file.c_str()), 3u);
    EXPECT_EQ(std::u16string(out), u"Zür");
    EXPECT_EQ(win::GetPrivateProfileString(u"Städte", u"None", u"dflt", out, 8, file.c_str()), 4u);
    EXPECT_EQ(std::u16string(out), u"dflt");
}

// A null value deletes the key and a null key deletes the whole section. The after text is the
// complete file, byte for byte.
struct WriteCase {
    const char* name;
    const char* before;  // null: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyTheEntryAndWritesCrlf) {
    const WriteCase& c = GetParam();
    TempDir dir;
    if (c.before != nullptr) dir.Write("a.ini", c.before);
    // Deleting something that is not there also counts as success.
    EXPECT_TRUE(win::WritePrivateProfileString(c.section, c.key, c.value, (dir.str() + "/a.ini").c_str()));
    EXPECT_EQ(dir.Read("a.ini"), c.after);
}

// A new key goes after the section's last entry and before the blank line that follows it. A
// replaced line keeps the file's spelling of the key but loses its indent, the blanks around the
// equals sign and the trailing "; old". Any change rewrites all line ends as CRLF and closes an
// unfinished last line, while NothingToDeleteKeepsFile still has its bare LF because nothing was
// changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"NewFile", nullptr, "S", "K", "V", "[S]\r\nK=V\r\n"},
        WriteCase{"NewKeyAtEndOfSection", "; top\n[A]\nX=1\n\n[B]\nY=2\n", "a", "Z", "3",
                  "; top\r\n[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n"},
        WriteCase{"ReplacedKeepsItsSpelling", "[A]\r\nX=1\r\n[B]\r\n  Y = 2 ; old\r\nW=0\r\n", "B", "y", "5",
                  "[A]\r\nX=1\r\n[B]\r\nY=5\r\nW=0\r\n"},
        WriteCase{"NewSectionAppended", "[A]\nX=1", "B", "Y", "2", "[A]\r\nX=1\r\n[B]\r\nY=2\r\n"},
        WriteCase{"NullValueDeletesKey", "[A]\nX=1\nY=2\n", "A", "X", nullptr, "[A]\r\nY=2\r\n"},
        WriteCase{"NullKeyDeletesSection", "[A]\nX=1\n[B]\nY=2\n", "a", nullptr, nullptr, "[B]\r\nY=2\r\n"},
        WriteCase{"NothingToDeleteKeepsFile", "[A]\nX=1\n", "A", "Q", nullptr, "[A]\nX=1\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\nX=1\n", "A", "X", "2",
                  "\xEF\xBB\xBF[A]\r\nX=2\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST(ProfileWriteWide, WritesUtf8) {
    TempDir dir;
    const std::u16string file = text::Widen((dir.str() + "/a.ini").c_str());
    EXPECT_TRUE(win::WritePrivateProfileString(u"Städte", u"Name", u"Zürich", file.c_str()));
    // A new file is written as UTF-8 without a byte-order mark, even through the wide call.
    EXPECT_EQ(dir.Read("a.ini"), "[Städte]\r\nName=Zürich\r\n");
}

// A file that starts with the UTF-16LE byte-order mark is read as UTF-16,
// as Windows reads it (it once read as empty, giving the defaults), and a
// write keeps it UTF-16.
std::string Utf16Le(const std::u16string& text) {
    // The mark is FF FE, and each unit follows with its low byte first, so ü (0x00FC) becomes FC
    // 00.
    std::string out = "\xFF\xFE";
    for (char16_t u : text) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

TEST(ProfileUtf16, ReadsAUtf16FileAndWritesItBackAsUtf16) {
    TempDir dir;
    dir.Write("a.ini", Utf16Le(u"[PITCH]\r\nNull=0.1\r\n[Städte]\r\nName=Zürich\r\nCount=12\r\n"));
    const std::string file = dir.str() + "/a.ini";
    char out[64];
    EXPECT_EQ(win::GetPrivateProfileString("PITCH", "Null", "d", out, sizeof out, file.c_str()), 3u);
    EXPECT_STREQ(out, "0.1");
    // The narrow call returns UTF-8, where ü takes two bytes, so "Zürich" counts 7. The wide call
    // below counts 6 units for the same value.
    EXPECT_EQ(win::GetPrivateProfileString("Städte", "Name", "d", out, sizeof out, file.c_str()), 7u);
    EXPECT_STREQ(out, "Zürich");
    EXPECT_EQ(win::GetPrivateProfileInt("Städte", "Count", 0, file.c_str()), 12);
    char16_t wide[8];
    const std::u16string wideFile = text::Widen(file.c_str());
    EXPECT_EQ(win::GetPrivateProfileString(u"städte", u"NAME", u"", wide, 8, wideFile.c_str()), 6u);
    EXPECT_EQ(std::u16string(wide), u"Zürich");

    // The narrow call's UTF-8 text has to be converted on the way into the file. The comparison
    // after it covers the mark, the other section and the neighbouring key as well.
    EXPECT_TRUE(win::WritePrivateProfileString("Städte", "Name", "Genève", file.c_str()));
    EXPECT_EQ(dir.Read("a.ini"), Utf16Le(u"[PITCH]\r\nNull=0.1\r\n[Städte]\r\nName=Genève\r\nCount=12\r\n"));

    // An odd last byte is no character.
    dir.Write("b.ini", Utf16Le(u"[S]\nK=v\n") + "x");
    // The stray byte comes after the last line end, so it must neither spoil the value nor make
    // the read fail.
    EXPECT_EQ(win::GetPrivateProfileString("S", "K", "d", out, sizeof out, (dir.str() + "/b.ini").c_str()),
              1u);
    EXPECT_STREQ(out, "v");
}

TEST(ProfileWriteErrors, MissingFolderOrSectionFails) {
    TempDir dir;
    // The write does not create folders that are missing.
    EXPECT_FALSE(win::WritePrivateProfileString("S", "K", "V", (dir.str() + "/no/such/a.ini").c_str()));
    EXPECT_FALSE(win::WritePrivateProfileString(nullptr, "K", "V", (dir.str() + "/a.ini").c_str()));
    // The call refused for its null section must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.ini"));
}

}  // namespace
