#pragma once
// Lets a test that runs as root meet permissions as any user does.

namespace lumika::testing {

// Drops, for good, the capabilities that let root read and write past file modes
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) from the calling thread: use it in a child process,
// such as a gtest death test's. False when they could not be dropped.
bool DropFileCapabilities();

} // namespace lumika::testing
