#pragma once
// What the user is told after an unpack: nothing more than the spoken "OK!" when every entry
// was written as stored, else one message naming every entry that was not.

#include "core/ports/archiver.h"

#include <string>

namespace lumika {

// True when something was refused, failed or skipped, or the unpack did not run to its end.
// Entries written beside an existing file under a new name are not failures.
bool UnpackFailed(const UnpackReport& report);

// The message for the report; empty when there is nothing to tell.
std::string UnpackMessage(const UnpackReport& report);

} // namespace lumika
