#pragma once
// An unpack runs on a thread of its own while the interface goes on: a progress box shows how
// far it has come and its 中止 button stops it after the current chunk.

#include "core/ports/archiver.h"

#include <optional>
#include <string>

class QWidget;

namespace lumika {

// True while an unpack runs (the interface goes on meanwhile, so a second one can be asked for).
bool UnpackRunning();

// Returns once the unpack has ended; nullopt when another unpack is still running.
std::optional<UnpackReport> RunUnpack(Archiver& archiver, const std::string& archive,
                                      const std::string& target, QWidget* parent);

} // namespace lumika
