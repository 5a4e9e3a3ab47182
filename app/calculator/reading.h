#pragma once
// Reading a result aloud: digit by digit, with the Japanese place words for ten, hundred,
// thousand, ten thousand and hundred million.

#include <string>
#include <vector>

namespace lumika::calc {

using ClipList = std::vector<std::string>; // clip names without ".WAV"

// The clips that read the first `length` characters of `shown`, whose first character stands
// at `place` (the point at place 0, decimals below it). Positions past the end of `shown` say
// nothing.
ClipList ReadAloud(const std::string& shown, int length, int place);

} // namespace lumika::calc
