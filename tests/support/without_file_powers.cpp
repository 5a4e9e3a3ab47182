#include "without_file_powers.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumika::testing {

namespace {

constexpr std::uint32_t kFilePowers = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool GetCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool SetCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

// Lowering the effective set needs no privilege, and what stays in the permitted set can be
// raised again afterwards, so the rest of the suite keeps running as it started.
WithoutFilePowers::WithoutFilePowers() {
    __user_cap_data_struct data[2]{};
    if (!GetCaps(data))
        return;
    savedEffective_ = data[0].effective;
    if ((savedEffective_ & kFilePowers) == 0)
        return;
    data[0].effective &= ~kFilePowers;
    changed_ = SetCaps(data);
}

WithoutFilePowers::~WithoutFilePowers() {
    if (!changed_)
        return;
    __user_cap_data_struct data[2]{};
    if (!GetCaps(data))
        return;
    data[0].effective = savedEffective_;
    SetCaps(data);
}

} // namespace lumika::testing
