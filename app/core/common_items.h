#pragma once
// The items two sequences have in common, by the shortest edit script between them (Myers'
// O(ND) greedy search): what a text kept of the text it was made from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace lumika {

// Pairs (i, j), increasing in both, of the items a[i] == b[j] that a shortest edit script from
// a (n items) to b (m items) keeps; `same(i, j)` compares a[i] with b[j]. Nothing when more
// than `maxEdits` insertions and deletions are needed: the search costs O((n + m) · edits)
// time and O(edits²) memory, so a caller bounds it and falls back on something cheaper.
template <class Same>
std::optional<std::vector<std::pair<std::size_t, std::size_t>>>
CommonItems(std::size_t n, std::size_t m, const Same& same, std::size_t maxEdits) {
    using Index = std::int64_t;
    const Index N = static_cast<Index>(n), M = static_cast<Index>(m);
    const Index most = std::min<Index>(N + M, static_cast<Index>(maxEdits));
    // v[k + most + 1]: the furthest x reached on diagonal k = x − y.
    std::vector<Index> v(static_cast<std::size_t>(2 * most + 3), 0);
    auto at = [&](Index k) -> Index& { return v[static_cast<std::size_t>(k + most + 1)]; };
    // trace[d]: the diagonals −d … d as they stood after round d.
    std::vector<std::vector<Index>> trace;
    Index found = -1;
    for (Index d = 0; d <= most && found < 0; ++d) {
        for (Index k = -d; k <= d; k += 2) {
            Index x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            Index y = x - k;
            while (x < N && y < M && same(static_cast<std::size_t>(x), static_cast<std::size_t>(y)))
                ++x, ++y;
            at(k) = x;
            if (x >= N && y >= M) {
                found = d;
                break;
            }
        }
        trace.emplace_back(v.begin() + (most + 1 - d), v.begin() + (most + 2 + d));
    }
    if (found < 0)
        return std::nullopt;

    std::vector<std::pair<std::size_t, std::size_t>> kept;
    Index x = N, y = M;
    for (Index d = found; d > 0; --d) {
        const std::vector<Index>& before = trace[static_cast<std::size_t>(d - 1)];
        auto was = [&](Index k) { return before[static_cast<std::size_t>(k + d - 1)]; };
        const Index k = x - y;
        const Index from = (k == -d || (k != d && was(k - 1) < was(k + 1))) ? k + 1 : k - 1;
        const Index fromX = was(from), fromY = fromX - from;
        while (x > fromX && y > fromY)
            kept.emplace_back(static_cast<std::size_t>(--x), static_cast<std::size_t>(--y));
        x = fromX;
        y = fromY;
    }
    while (x > 0 && y > 0)
        kept.emplace_back(static_cast<std::size_t>(--x), static_cast<std::size_t>(--y));
    return std::vector<std::pair<std::size_t, std::size_t>>(kept.rbegin(), kept.rend());
}

} // namespace lumika
