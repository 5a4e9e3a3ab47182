#pragma once
// LZH archives through liblhasa: the library reads the headers and decodes the data; names,
// permissions, dates and every write are ours, so nothing lands outside the target folder and
// no existing file is replaced.

#include "core/ports/archiver.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace lumika {

class LhaArchiver : public Archiver {
public:
    struct Limits {
        // Entries declaring more than this are refused unread.
        std::uint64_t maxEntryBytes = std::uint64_t{4} << 30;
        // Free bytes of the file system holding a folder; empty: asked of the system.
        std::function<std::optional<std::uint64_t>(const std::string& dir)> freeBytes;
    };

    LhaArchiver() = default;
    explicit LhaArchiver(Limits limits) : limits_(std::move(limits)) {}

    bool available() const override { return true; }
    // An existing file is never replaced: the entry is written beside it as "NAME (2).EXT"
    // (the next free number) and the rename is noted in the report. A name too long for the
    // file system is shortened, its extension kept, and noted too.
    UnpackReport extract(const std::string& archive, const std::string& targetDir,
                         const UnpackControl& control) override;

private:
    Limits limits_;
};

} // namespace lumika
