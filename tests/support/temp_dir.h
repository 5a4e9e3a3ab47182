#pragma once
// A fresh folder for a test, removed with everything in it when the test ends.

#include <string>
#include <vector>

namespace lumika::testing {

class TempDir {
public:
    TempDir();
    // A fresh folder inside `parent` (another file system than the usual one, say).
    explicit TempDir(const std::string& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::string path_;
};

// The names in folder `dir`, sorted.
std::vector<std::string> NamesIn(const std::string& dir);

// `s` written `n` times over.
std::string Repeat(const std::string& s, int n);

} // namespace lumika::testing
