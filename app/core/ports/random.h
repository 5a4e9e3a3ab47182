#pragma once
// Uniform random numbers in [0, 1).

namespace lumika {

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// Int(Rnd × n) + 1: a whole number from 1 to n.
inline int RandomFrom1To(Random& r, int n) {
    int v = static_cast<int>(r.next() * n) + 1;
    return v > n ? n : v;
}

} // namespace lumika
