#pragma once
// A tiny writer of stored (-lh0-) LZH archives for test fixtures, hostile entries included.

#include <string>
#include <utility>
#include <vector>

namespace lumika::testing {

// Each entry is a name as stored in the archive (bytes, "\" or "/" as separators) and its data.
std::string MakeStoredLzh(const std::vector<std::pair<std::string, std::string>>& entries);

} // namespace lumika::testing
