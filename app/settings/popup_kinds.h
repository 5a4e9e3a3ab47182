#pragma once
// What the notification pop-ups show: the message line and the caption. Their look and form
// names are in the pop-up table (core/popups.h).

#include "core/shared_state.h"

#include <string>

namespace lumika {

// The message line. A call pop-up shows the message of entry CurrentCallIndex of its table,
// or nothing when the index is not 1 … 20.
std::string PopupMessage(PopupKind kind, const SharedState& s);

// "★★★ 14:05:09 ★★★".
std::string PopupCaption(const std::string& timeText);

// The chirp played now and then while a pop-up is open.
inline constexpr const char* ChirpFile = "FA.WAV";

} // namespace lumika
