#pragma once
// The tables that declare each kind of thing once (options, pop-ups, reminder kinds) keep the
// row of each kind at the kind's own place, so that a kind finds its row by its number.

#include <array>
#include <cstddef>
#include <type_traits>

namespace lumika {

// A kind's place in its table.
template <class Kind>
    requires std::is_enum_v<Kind>
constexpr std::size_t IndexOf(Kind k) {
    return static_cast<std::size_t>(k);
}

// Whether row i of `rows` is the row of kind i, the kind being the row's member `Kind`.
template <auto Kind, class Row, std::size_t N>
constexpr bool EachRowAtItsPlace(const std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i)
        if (IndexOf(rows[i].*Kind) != i)
            return false;
    return true;
}

} // namespace lumika
