// The launcher's command-line splitting on any line: no fault, and a program to start is
// never empty.

#include "command_line.h"
#include "file_name.h"
#include "fuzz_file.h"

#include <QString>
#include <cstdint>
#include <string>

using namespace lumika::launchhost;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto start = programStartFor(QString::fromUtf8(line.c_str()), "/nonexistent-dir/");
    if (start)
        FUZZ_CHECK(!start->program.isEmpty());

    const std::string path(line.c_str()); // as a C string: up to the first NUL
    const LaunchFileParts p = launch_split_file_name(path.c_str());
    FUZZ_CHECK(p.name_start + p.name_length <= path.size());
    FUZZ_CHECK(p.ext_start + p.ext_length <= path.size());
    return 0;
}
