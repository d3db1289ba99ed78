// An unnamed mutex with the Windows rules: the owner may wait again (and
// must release as often), waits time out, a non-owner cannot release it.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/win.h"

namespace win {
namespace {

constexpr std::uint32_t kMutexTag = 0x5A524D58;  // tells our mutexes from other handles

struct Mutex {
    std::uint32_t tag = kMutexTag;
    std::mutex guard;
    std::condition_variable released;
    std::thread::id owner;  // default id: not owned
    std::uint32_t count = 0;
};

Mutex* AsMutex(HANDLE handle) {
    auto* m = static_cast<Mutex*>(handle);
    return (m != nullptr && m->tag == kMutexTag) ? m : nullptr;
}

}  // namespace

HANDLE CreateMutex() { return new Mutex; }

std::uint32_t WaitForSingleObject(HANDLE handle, std::uint32_t milliseconds) {
    Mutex* m = AsMutex(handle);
    if (m == nullptr) return WAIT_FAILED;
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m->guard);
    const auto free = [m, self] { return m->count == 0 || m->owner == self; };
    if (milliseconds == INFINITE) {
        m->released.wait(lock, free);
    } else if (!m->released.wait_for(lock, std::chrono::milliseconds(milliseconds), free)) {
        return WAIT_TIMEOUT;
    }
    m->owner = self;
    ++m->count;
    return WAIT_OBJECT_0;
}

bool ReleaseMutex(HANDLE handle) {
    Mutex* m = AsMutex(handle);
    if (m == nullptr) return false;
    std::unique_lock<std::mutex> lock(m->guard);
    if (m->count == 0 || m->owner != std::this_thread::get_id()) return false;
    if (--m->count == 0) {
        m->owner = std::thread::id();
        lock.unlock();
        m->released.notify_one();
    }
    return true;
}

bool CloseHandle(HANDLE handle) {
    Mutex* m = AsMutex(handle);
    if (m == nullptr) return false;
    m->tag = 0;
    delete m;
    return true;
}

}  // namespace win
