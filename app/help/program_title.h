#pragma once
// How the program names itself in its manual and its version box.

namespace lumika::ProgramTitle {

inline constexpr const char* Name = "Lumika";
inline constexpr const char* Version = "Ver2.4";
// The manual's opening caption and the version box's first line.
inline constexpr const char* Title = "デスクトップの相棒　ルミカ";
inline constexpr const char* Latin = "Lumika  Desktop Companion";

} // namespace lumika::ProgramTitle
