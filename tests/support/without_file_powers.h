#pragma once
// Lets a test see the file permissions an ordinary user sees, also when the suite runs as root:
// for its lifetime the calling thread works without the capabilities that bypass file modes.

#include <cstdint>

namespace lumika::testing {

class WithoutFilePowers {
public:
    WithoutFilePowers();
    ~WithoutFilePowers();
    WithoutFilePowers(const WithoutFilePowers&) = delete;
    WithoutFilePowers& operator=(const WithoutFilePowers&) = delete;

private:
    std::uint32_t savedEffective_ = 0;
    bool changed_ = false;
};

} // namespace lumika::testing
