#pragma once
// The tables that declare each kind of thing once (options, pop-ups, reminder kinds) keep the
// row of each kind at the kind's own place, so that a kind finds its row by its number.

#include <array>
#include <cstddef>
#include <initializer_list>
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

// A short list held in a table row, given as a braced list of up to N items.
template <class T, std::size_t N> class FixedList {
public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) {
        if (items.size() > N)
            throw "a fixed list holds at most N items"; // stops the constant's compilation
        for (const T& t : items)
            items_[count_++] = t;
    }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<T, N> items_{};
    std::size_t count_ = 0;
};

} // namespace lumika
