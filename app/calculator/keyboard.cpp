/*
 * Maps typed characters to calculator keys, so that keyboard and buttons share one Key type.
 */
#include "calculator/keyboard.h"

namespace lumika::calc {

// A digit's index is its distance from '0', so '7' gives 7. Letter case matters for "C": a small
// "c" gives no key, while "x" and "X" both multiply.
std::optional<Key> KeyForCharacter(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return Key{KeyKind::Digit, static_cast<int>(c - U'0')};
    switch (c) {
    case U'/':
        return Key{KeyKind::Operator, Divide};
    case U'+':
        return Key{KeyKind::Operator, Add};
    case U'X':
    case U'x':
    case U'*':
        return Key{KeyKind::Operator, Multiply};
    case U'-':
        return Key{KeyKind::Operator, Subtract};
    case U'=':
    case U'\r':
        return Key{KeyKind::Operator, Equals};
    case U'\x1b':
        return Key{KeyKind::ClearEntry, 0};
    case U'C':
        return Key{KeyKind::Clear, 0};
    case U'.':
        return Key{KeyKind::Point, 0};
    case U'%':
        return Key{KeyKind::Percent, 0};
    default:
        return std::nullopt;
    }
}

} // namespace lumika::calc
