// The 15-bit generator, its seed and the calendar clock.
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fake_host.h"

namespace {

using zr_test::FakeHost;

// Each call advances the generator's shared state, so a caller that expects given values has to
// seed first.
std::vector<int> Draw(int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(crt::rand());
    return values;
}

TEST(Rand, SequenceOfSeedOne) {
    crt::srand(1);
    // These are the first five values that the Microsoft C runtime gives for seed 1.
    EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(Rand, StaysWithinFifteenBits) {
    crt::srand(0xFFFFFFFFu);
    for (int v : Draw(1000)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, crt::kRandMax);
    }
}

// The first draw seeds the generator, so each case runs in a fresh process.
class RandFirstUse : public testing::Test {
protected:
    // The threadsafe style runs the test program anew for the child. A plain fork would inherit a
    // generator that the tests above had already seeded.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(RandFirstUse, SeedsFromTheHost) {
    // The child can report only through its exit code, so the comparison becomes 0 or 1.
    EXPECT_EXIT(
        {
            FakeHost host;
            host.table.randomSeed = 7;
            const std::vector<int> first = Draw(2);
            crt::srand(7);
            std::exit(first == Draw(2) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(RandFirstUse, SeedsWithOneWithoutHost) {
    // 41 is the first value of seed 1, the seed used when no host offers one.
    EXPECT_EXIT(std::exit(crt::rand() == 41 ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(Time, TestSourceElseHostElseSystem) {
    FakeHost host;
    host.table.calendar_time = [](void*) { return std::int64_t{1780315200}; };
    EXPECT_EQ(crt::time(), 1780315200);
    // The host's clock is still installed here, so this shows that the test source wins over it.
    crt::SetTimeSource([] { return std::int64_t{86400}; });
    EXPECT_EQ(crt::time(), 86400);
    // The source outlives the host object, so it has to be removed for the check below and for
    // later tests.
    crt::SetTimeSource(nullptr);
    host.table.calendar_time = nullptr;
    EXPECT_NEAR(static_cast<double>(crt::time()), static_cast<double>(std::time(nullptr)), 5.0);
}

}  // namespace
