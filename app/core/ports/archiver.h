#pragma once
// Unpacking LZH archives.

#include "core/result.h"

#include <string>

namespace lumika {

class Archiver {
public:
    virtual ~Archiver() = default;
    // False when no archiver library is installed: the unpack action is then not offered.
    virtual bool available() const = 0;
    // Extracts every file of `archive`, with its folders, below `targetDir`. Entries that would
    // land outside `targetDir` (absolute paths, "..", links) are refused and skipped.
    virtual Status extract(const std::string& archive, const std::string& targetDir) = 0;
};

} // namespace lumika
