#pragma once
// The calculator's keyboard: which key a typed character or the Delete key stands for.

#include "calculator/calculator.h"

#include <optional>

namespace lumika::calc {

// "+", "-", "X", "/", "=" and Enter, "*" and "x" for "X", digits, Escape (clear entry), capital
// "C" (clear), "." and "%"; anything else stands for no key.
std::optional<Key> KeyForCharacter(char32_t c);

// The Delete key works as the clear key.
inline constexpr Key DeleteKey{KeyKind::Clear, 0};

} // namespace lumika::calc
