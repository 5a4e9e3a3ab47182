#include "file_capabilities.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumika::testing {

bool DropFileCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    constexpr unsigned file = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // access() grants root what its permitted set holds, so both sets lose them.
    data[0].effective &= ~file;
    data[0].permitted &= ~file;
    data[0].inheritable &= ~file;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace lumika::testing
