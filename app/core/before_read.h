#pragma once
// What a reader of the home's files calls with a file's path before it reads it: at a first
// start the supplied media are still being copied into the home while she greets.

#include <functional>
#include <string>

namespace lumika {

using BeforeRead = std::function<void(const std::string& path)>;

} // namespace lumika
