#pragma once
// The Japanese face names the windows ask for, mapped once onto the installed IPA fonts.

namespace lumika {

void InstallFontSubstitutions();

} // namespace lumika
