// Module loading, lookup by base name and symbols, for native libraries and
// the simulator's own modules.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "fake_host.h"
#include "platform/loadable_file.h"
#include "platform/win.h"
#include "tests/support/read_file.h"

namespace {

using zr_test::FakeHost;

// Looks up, loads and frees modules by Windows names, first with a real shared library on disk and
// then with modules the fake host hands out. Loaded asks the system's loader directly, so the
// tests can see whether the platform took or dropped a reference. The host's callbacks log into
// FakeHost's calls, which the tests compare for content, order and number. The library is one for
// the whole process, so a test that loads it has to unload it again, or the lookup test's opening
// check fails.
const std::string kLibDir = ZT_TEST_LIB_DIR;
const std::string kLibPath = kLibDir + "/ZT_TEST_LIB.so";

// RTLD_NOLOAD gives a handle only if the library is already mapped, but that handle counts as a
// reference, so it is closed at once to leave the count as it was.
bool Loaded() {
    void* handle = dlopen(kLibPath.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

TEST(FindLoadedModule, FindsALoadedLibraryByWindowsNameWithoutKeepingIt) {
    ASSERT_FALSE(Loaded());
    // Looking a module up must not load it.
    EXPECT_EQ(win::FindLoadedModule("zt_test_lib.dll"), nullptr);
    void* handle = dlopen(kLibPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr);

    // The file is ZT_TEST_LIB.so, so the match ignores case and takes .dll for .so.
    const win::HMODULE module = win::FindLoadedModule("zt_test_lib.dll");
    ASSERT_NE(module, nullptr);
    win::HMODULE again = nullptr;
    // Only the base name counts: the folder here has nothing to do with where the library lies.
    EXPECT_TRUE(win::GetModuleHandleEx(u"C:\\x\\ZT_Test_Lib.DLL", &again));
    EXPECT_EQ(again, module);  // one record per module
    auto* value = reinterpret_cast<int (*)()>(win::GetProcAddress(module, "ZtTestValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value(), 42);
    // A plain dlsym on the handle also searches the libraries it depends on and would find malloc,
    // so the lookup must tell whose symbol it got.
    EXPECT_EQ(win::GetProcAddress(module, "malloc"), nullptr);  // a dependency's, not its own
    // The uint16_t type picks the overload for ordinals, which gives null for this native library.
    EXPECT_EQ(win::GetProcAddress(module, std::uint16_t{1}), nullptr);
    EXPECT_NE(win::GetModuleBase(module), 0u);

    dlclose(handle);
    EXPECT_FALSE(Loaded());  // the lookups took no reference
    // The handle outlives the library: asking through it after the unload gives null and does not
    // reach into unmapped memory.
    EXPECT_EQ(win::GetProcAddress(module, "ZtTestValue"), nullptr);
}

TEST(LoadLibrary, LoadsARelativeWindowsPathAndReportsIt) {
    FakeHost host;
    host.simulatorRoot = kLibDir;
    // The lambda captures nothing and finds this test's host through ctx.
    host.table.library_loaded = [](void* ctx, const char* path, bool loaded) {
        FakeHost::Of(ctx).calls.push_back(std::string(loaded ? "load " : "free ") + path);
    };
    const win::HMODULE module = win::LoadLibrary(u".\\zt_test_lib.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(Loaded());
    // The lookup between load and free takes no reference, so the single FreeLibrary below is
    // enough to unmap the library.
    EXPECT_EQ(win::FindLoadedModule("ZT_TEST_LIB.dll"), module);
    EXPECT_TRUE(win::FreeLibrary(module));
    EXPECT_FALSE(Loaded());
    // A second free fails and is not reported, as the two entries in calls show. Both carry the
    // real path on disk, not the name that was asked for.
    EXPECT_FALSE(win::FreeLibrary(module));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"load " + kLibPath, "free " + kLibPath}));
}

TEST(LoadLibrary, MissingFileGivesNull) {
    FakeHost host;
    host.simulatorRoot = kLibDir;
    host.table.library_loaded = [](void* ctx, const char*, bool) {
        FakeHost::Of(ctx).calls.push_back("reported");
    };
    // Neither a missing file nor a null name may reach library_loaded, not even with loaded set to
    // false.
    EXPECT_EQ(win::LoadLibrary(u"SimObjects\\Airplanes\\ZT_ZR5_B\\panel\\ZR5B_mod.dll"), nullptr);
    EXPECT_EQ(win::LoadLibrary(nullptr), nullptr);
    EXPECT_TRUE(host.calls.empty());
}

// A module file that is damaged or cut inside its loadable segments is
// refused before the loader maps it (mapped, it killed the process), and
// the host hears why; so does it for a file that is not there.
TEST(LoadLibrary, RefusesADamagedFileAndSaysWhy) {
    zr_test::TempDir dir;
    FakeHost host;
    host.simulatorRoot = dir.str();
    host.table.library_load_failed = [](void* ctx, const char* path, const char* reason) {
        FakeHost::Of(ctx).calls.push_back(std::string(path) + ": " + reason);
    };
    const std::string whole = test_support::ReadFile(kLibPath);
    // Makes sure that the cut at 4096 bytes below really takes away a good part of the file.
    ASSERT_GT(whole.size(), 8192u);
    dir.Write("cut.so", whole.substr(0, 4096));
    // Ten bytes cannot hold the 64-byte ELF header, while text.so is long enough and fails on its
    // content.
    dir.Write("short.so", whole.substr(0, 10));
    dir.Write("text.so",
              "not a library at all, but long enough to hold an ELF header's 64 bytes............");
    std::filesystem::create_directories(dir.path() / "folder.so");
    // Only the start of the reason is compared, because the byte number that follows for cut.so
    // depends on how the library was built.
    const struct {
        const char16_t* name;
        const char* file;
        std::string reason;  // the start of it
    } cases[] = {
        {u"cut.dll", "cut.so", "the file is cut short: a loadable segment ends at byte "},
        {u"short.dll", "short.so", "the file is no shared library (no ELF header)"},
        {u"text.dll", "text.so", "the file is no shared library (no ELF header)"},
        {u"folder.dll", "folder.so", "the file is not a regular file"},
        {u"none.dll", "none.so", "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // All cases share one host, so its log is emptied for the count of one to hold.
        host.calls.clear();
        EXPECT_EQ(win::LoadLibrary(c.name), nullptr);
        ASSERT_EQ(host.calls.size(), 1u);
        // The reported path is the .so file under the root, although the caller asked for a .dll.
        const std::string head = (dir.path() / c.file).string() + ": " + c.reason;
        EXPECT_EQ(host.calls[0].substr(0, head.size()), head);
    }
    // An empty answer means no problem. The untouched library and a full copy pass, which shows
    // that the refusals above come from the damage and not from the folder.
    EXPECT_EQ(platform::LoadableFileProblem(kLibPath), "");
    dir.Write("whole.so", whole);
    EXPECT_EQ(platform::LoadableFileProblem((dir.path() / "whole.so").string()), "");
}

TEST(SimulatorModules, ComeFromTheHostFirst) {
    FakeHost host;
    // Static, so the lambdas can use them without a capture. Only their addresses matter, as a
    // module handle and a symbol.
    static int token;
    static int symbol;
    host.table.find_sim_module = [](void* ctx, const char* name) -> void* {
        FakeHost::Of(ctx).calls.push_back(name);
        return std::string(name) == "simscheduler.dll" || std::string(name) == "sim1.dll" ? &token : nullptr;
    };
    host.table.sim_module_symbol = [](void*, void* module, const char* name) -> void* {
        return module == &token && std::string(name) == "GetElapsedSimTimeSec" ? &symbol : nullptr;
    };
    host.table.sim_module_ordinal = [](void*, void* module, std::uint16_t ordinal) -> void* {
        return module == &token && ordinal == 7 ? &symbol : nullptr;
    };
    host.table.sim_module_version = [](void*, void*, std::uint32_t* ms, std::uint32_t* ls) {
        *ms = 0x00040005;
        *ls = 0x00060007;
        return true;
    };
    const win::HMODULE module = win::FindLoadedModule("simscheduler.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(win::GetProcAddress(module, "GetElapsedSimTimeSec"), &symbol);
    EXPECT_EQ(win::GetProcAddress(module, "Other"), nullptr);
    EXPECT_EQ(win::GetProcAddress(module, std::uint16_t{7}), &symbol);
    std::uint32_t ms = 0, ls = 0;
    // The version is asked for by wide name, and the host is still asked for the module by its
    // narrow one.
    EXPECT_TRUE(win::GetFileVersion(u"sim1.dll", &ms, &ls));
    EXPECT_EQ(ms, 0x00040005u);
    EXPECT_EQ(ls, 0x00060007u);
    EXPECT_EQ(win::FindLoadedModule("fe.dll"), nullptr);  // withheld, and no such library
    // One entry for each lookup by name: the GetProcAddress calls used the handle and did not ask
    // the host for the module again.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"simscheduler.dll", "sim1.dll", "fe.dll"}));
}

TEST(SimulatorModules, StrangeHandlesAreRefused) {
    // The address of a local variable, which the platform never gave out as a module. It has to be
    // turned away because it is unknown.
    int notAModule = 0;
    const auto module = reinterpret_cast<win::HMODULE>(&notAModule);
    EXPECT_EQ(win::GetProcAddress(module, "ZtTestValue"), nullptr);
    EXPECT_FALSE(win::FreeLibrary(module));
    EXPECT_EQ(win::GetModuleBase(nullptr), 0u);
}

}  // namespace
