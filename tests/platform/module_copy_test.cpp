// A gauge module built like the deliverables exports ImportTable, registers
// it at load and reaches the host through its own copy of the platform.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "fake_host.h"
#include "platform/gauge.h"

namespace {

using zr_test::FakeHost;

TEST(GaugeModule, ReachesTheHostThroughItsOwnImportTable) {
    FakeHost host;
    host.table.get_named_variable_value = [](void*, gauge::ID id) { return id * 2.0; };
    ImportTable.services = nullptr;  // this executable's copy stays without a host

    void* module = dlopen(ZT_PROBE_GAUGE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto* table = static_cast<gauge::ImportTableData*>(dlsym(module, "ImportTable"));
    auto* probe = reinterpret_cast<double (*)(int)>(dlsym(module, "ProbeNamedValue"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(dlsym(module, "_ZN5gauge24get_named_variable_valueEi"), nullptr);  // the platform stays private
    EXPECT_EQ(probe(3), 0.0);
    table->services = &host.table;
    EXPECT_EQ(probe(3), 6.0);
    EXPECT_EQ(gauge::get_named_variable_value(3), 0.0);
    dlclose(module);
}

}  // namespace
