/*
 * Hands out the provider through Get and its services through QueryService, which passes the
 * interface id on to the chosen service. Out pointers are nulled before any later check can fail,
 * so a refused caller holds null.
 */
#include "host/pdk/provider.h"

namespace simhost::pdkhost {

pdk::Result Provider::QueryInterface(const pdk::Guid& iid, void** object) {
    if (object == nullptr) return platform::kInvalidArg;
    *object = nullptr;
    if (iid != pdk::kServiceProviderIid) return platform::kNoInterface;
    // This reference belongs to the caller, who gives it back with Release.
    AddRef();
    *object = static_cast<pdk::IServiceProvider*>(this);
    return platform::kOk;
}

pdk::Result Provider::QueryService(const pdk::Guid& serviceId, const pdk::Guid& iid, void** service) {
    if (service == nullptr) return platform::kInvalidArg;
    *service = nullptr;
    // A withheld service falls through to the last return and answers exactly like an unknown
    // service id.
    if (serviceId == pdk::kRenderingServiceId && available_.rendering) return rendering_.QueryInterface(iid, service);
    if (serviceId == pdk::kWindowServiceId && available_.window) return window_.QueryInterface(iid, service);
    if (serviceId == pdk::kSoundServiceId && available_.sound) return sound_.QueryInterface(iid, service);
    return platform::kNoInterface;
}

platform::Result Provider::Get(const platform::Guid* iid, void** provider) {
    if (provider == nullptr) return platform::kInvalidArg;
    *provider = nullptr;
    // Checked before iid, so a withheld provider gives kFail even for a null iid.
    if (!available_.provider) return platform::kFail;
    if (iid == nullptr) return platform::kInvalidArg;
    return QueryInterface(*iid, provider);
}

std::uint64_t Provider::TotalRefs() const {
    return refs_.Count() + rendering_.Refs().Count() + window_.TotalRefs() + sound_.Refs().Count();
}

}  // namespace simhost::pdkhost
