#pragma once
// LZH archives through liblhasa.

#include "core/ports/archiver.h"

namespace lumika {

class LhaArchiver : public Archiver {
public:
    bool available() const override { return true; }
    Status extract(const std::string& archive, const std::string& targetDir) override;
};

// The relative path an archive entry may be written to, or empty when it must be refused
// (absolute, climbing out with "..", or empty). Backslashes count as separators.
std::string SafeEntryPath(const std::string& entryPath);

} // namespace lumika
