#include "home.h"

#include "core/shared_state.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumika {

HomeChoice ChooseHome(const std::vector<std::string>& args, const std::string& executableDir) {
    HomeChoice h;
    const std::string exe = WithTrailingSlash(executableDir);
    // Installed layout: <prefix>/bin/lumika beside <prefix>/share/lumika.
    for (const std::string& cand : {exe + "../share/lumika/", exe}) {
        std::error_code ec;
        if (fs::exists(cand + "UFUT.WAV", ec)) {
            h.mediaSource = fs::weakly_canonical(cand, ec).string();
            h.mediaSource = WithTrailingSlash(h.mediaSource);
            break;
        }
    }
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--home") {
            h.dir = WithTrailingSlash(args[i + 1]);
            return h;
        }
    if (const char* env = std::getenv("LUMIKA_HOME"); env && *env) {
        h.dir = WithTrailingSlash(env);
        return h;
    }
    std::error_code ec;
    if (fs::exists(exe + "LUMIKAP.INI", ec)) {
        h.dir = exe;
        return h;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    h.dir = WithTrailingSlash(base) + "lumika/";
    return h;
}

bool DirWritable(const std::string& dir) {
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

bool PrepareHome(const HomeChoice& home) {
    std::error_code ec;
    fs::create_directories(home.dir, ec);
    if (!DirWritable(home.dir))
        return false;
    if (home.mediaSource.empty() || fs::equivalent(home.mediaSource, home.dir, ec))
        return true;
    for (const auto& entry : fs::directory_iterator(home.mediaSource, ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        const fs::path target = fs::path(home.dir) / entry.path().filename();
        if (!fs::exists(target, ec))
            fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, ec);
    }
    return true;
}

} // namespace lumika
