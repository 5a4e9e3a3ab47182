#include "adapters/instance_lock.h"
#include "temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace lumika;
using lumika::testing::TempDir;

namespace {

// The runtime folder the lock lives in, as the session gives it (private to the user).
struct Runtime {
    TempDir dir;
    Runtime() { ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1); }
};

TEST(InstanceLock, OneHolderAtATimeAndFreeOnceItLetsGo) {
    Runtime runtime;
    std::optional<InstanceLock> first;
    first.emplace();
    EXPECT_TRUE(first->acquired());
    {
        InstanceLock second;
        EXPECT_FALSE(second.acquired());
    }
    first.reset();
    InstanceLock third;
    EXPECT_TRUE(third.acquired());
}

TEST(InstanceLock, WhateverADeadHolderLeftInTheFileKeepsNoStartOut) {
    // A process killed while writing its lock leaves the file empty or cut short.
    for (const char* left : {"", "12", "999999\nlumika\n", "\x01\x02garbage"}) {
        Runtime runtime;
        runtime.dir.write("lumika.lock", left);
        InstanceLock lock;
        EXPECT_TRUE(lock.acquired()) << "the file held \"" << left << "\"";
    }
}

} // namespace
