#pragma once
// What the fuzz targets share: a private scratch folder for the files they read and write, and
// a check that stops the run with the input that broke a property.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace lumika::fuzz {

// A folder of this process's own (in memory when the system has one), made once, ending in
// "/" and removed when the run ends.
const std::string& ScratchDir();

// Writes `bytes` to ScratchDir() + name and returns the full path.
std::string WriteScratch(const std::string& name, std::string_view bytes);

// Reads a whole file; empty when it cannot be read.
std::string ReadWhole(const std::string& path);

} // namespace lumika::fuzz

// A property of the code under test that the input broke: libFuzzer saves the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
