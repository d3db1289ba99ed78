// The mutex: recursive for its owner, timed waits, release by the owner only.
#include <gtest/gtest.h>

#include <thread>

#include "platform/win.h"

namespace {

// Checks who may take and release the mutex, and for how long others wait. Ownership belongs to a
// thread, so WaitElsewhere and ReleaseElsewhere run one call on a new thread and join it before
// they read the result. If such a wait succeeds without release set, the thread ends while still
// owning the mutex, so a wait that is meant to succeed passes true.
std::uint32_t WaitElsewhere(win::HANDLE mutex, std::uint32_t ms, bool release = false) {
    std::uint32_t result = 0;
    std::thread([&] {
        result = win::WaitForSingleObject(mutex, ms);
        if (release && result == win::WAIT_OBJECT_0) win::ReleaseMutex(mutex);
    }).join();
    return result;
}

bool ReleaseElsewhere(win::HANDLE mutex) {
    // Starts true, so a false can only come from the call.
    bool released = true;
    std::thread([&] { released = win::ReleaseMutex(mutex); }).join();
    return released;
}

TEST(Mutex, RecursiveForItsOwnerAndTimedForOthers) {
    win::HANDLE mutex = win::CreateMutex();
    ASSERT_NE(mutex, nullptr);
    EXPECT_EQ(win::WaitForSingleObject(mutex, 1000), win::WAIT_OBJECT_0);
    // The owner's second wait returns at once and raises the count to two, so two releases are
    // needed below.
    EXPECT_EQ(win::WaitForSingleObject(mutex, win::INFINITE), win::WAIT_OBJECT_0);
    EXPECT_EQ(WaitElsewhere(mutex, 20), win::WAIT_TIMEOUT);
    EXPECT_FALSE(ReleaseElsewhere(mutex));
    EXPECT_TRUE(win::ReleaseMutex(mutex));
    EXPECT_EQ(WaitElsewhere(mutex, 0), win::WAIT_TIMEOUT);  // still held once
    EXPECT_TRUE(win::ReleaseMutex(mutex));
    EXPECT_FALSE(win::ReleaseMutex(mutex));  // not owned any more
    EXPECT_EQ(WaitElsewhere(mutex, win::INFINITE, true), win::WAIT_OBJECT_0);
    EXPECT_TRUE(win::CloseHandle(mutex));
}

TEST(Mutex, WaiterGetsItWhenReleased) {
    win::HANDLE mutex = win::CreateMutex();
    ASSERT_EQ(win::WaitForSingleObject(mutex, 0), win::WAIT_OBJECT_0);
    std::uint32_t result = 0;
    std::thread waiter([&] {
        result = win::WaitForSingleObject(mutex, win::INFINITE);
        win::ReleaseMutex(mutex);
    });
    // Gives the waiter time to block first. The result does not depend on it: a late waiter finds
    // the mutex free.
    win::Sleep(10);
    win::ReleaseMutex(mutex);
    waiter.join();
    EXPECT_EQ(result, win::WAIT_OBJECT_0);
    win::CloseHandle(mutex);
}

TEST(Mutex, NullHandleFails) {
    EXPECT_EQ(win::WaitForSingleObject(nullptr, 0), win::WAIT_FAILED);
    EXPECT_FALSE(win::ReleaseMutex(nullptr));
    EXPECT_FALSE(win::CloseHandle(nullptr));
}

}  // namespace
