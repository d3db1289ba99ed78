// The kinds of the run's events and the fields each carries, so that an
// expectation on a misspelt kind or field is refused instead of never matching.
#pragma once

#include <string_view>
#include <vector>

namespace simhost::scenario {

// The fields of a kind; null for a kind the host does not record.
const std::vector<std::string_view>* EventKindFields(std::string_view kind);

}  // namespace simhost::scenario
