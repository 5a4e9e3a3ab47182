/*
 * Keeps a uniquely named folder for as long as a TempDir lives, with helpers that move whole files
 * in and out as raw bytes.
 */
#include "temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lumika::testing {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& parent) {
    std::string tmpl = (std::filesystem::path(parent) / "lumika-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and tmpl then holds the
    // real name.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken the owner's rights off the folder, which would stop the removal. The
    // error_code overloads report failure without throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ + name, std::ios::binary) << bytes;
}

std::string TempDir::read(const std::string& name) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path_ + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::vector<std::string> NamesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so tests need the sort to compare lists.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace lumika::testing
