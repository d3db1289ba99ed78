// Native libraries by Windows file name.
#include <link.h>

#include "ascii.h"
#include "module_records.h"
#include "paths.h"

namespace platform::detail {
namespace {

struct Search {
    std::string wanted;  // canonical file name
    std::optional<std::string> path;
};

std::string Canonical(std::string_view fileName) { return ToLowerAscii(LibraryFileName(fileName)); }

int Visit(dl_phdr_info* info, std::size_t /*size*/, void* data) {
    auto* search = static_cast<Search*>(data);
    // The main program is listed with an empty name and is passed over; returning 0 continues the
    // walk, 1 ends it.
    if (info->dlpi_name == nullptr || info->dlpi_name[0] == 0) return 0;
    if (Canonical(BaseName(info->dlpi_name)) != search->wanted) return 0;
    search->path = info->dlpi_name;
    return 1;
}

}  // namespace

std::string LibraryFileName(std::string_view windowsName) {
    const std::string_view base = BaseName(windowsName);
    std::string name(windowsName);
    // The base name decides, so a dot in a folder does not count as an extension: "v1.2\Gauge"
    // becomes "v1.2\Gauge.so". The base is the tail of the whole name, so its last four characters
    // are the ones replaced.
    if (EndsWithNoCase(base, ".dll")) {
        name.replace(name.size() - 4, 4, ".so");
    } else if (base.find('.') == std::string_view::npos) {
        name += ".so";
    }
    return name;
}

std::optional<std::string> FindLoadedLibrary(std::string_view name) {
    Search search{Canonical(BaseName(name)), std::nullopt};
    dl_iterate_phdr(&Visit, &search);
    return search.path;
}

}  // namespace platform::detail
