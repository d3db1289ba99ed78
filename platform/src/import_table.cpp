// The gauge part of the platform: the table slot the gauge system fills at
// load, and its registration as the source of the host's services.
#include "platform/gauge.h"
#include "services.h"

extern "C" {
__attribute__((visibility("default"))) gauge::ImportTableData ImportTable = {nullptr};
}

namespace {

const platform::HostServices* ImportedServices() { return ImportTable.services; }

struct Registration {
    Registration() { platform::detail::SetServicesSource(&ImportedServices); }
} const g_registration;

}  // namespace
