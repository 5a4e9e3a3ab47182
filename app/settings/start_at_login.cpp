/*
 * Builds, checks and removes the autostart entry that makes the desktop run the program at login.
 * The path is worked out from environment values and then handed to the functions that read or
 * change the file. Nothing is remembered between calls, so each check reads the file again.
 */
#include "settings/start_at_login.h"

#include "core/desktop_entry_values.h"
#include "core/profile_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace lumika {

std::string AutostartEntryPath(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is not valid and is ignored, as the base-directory rules say.
    std::string config;
    // An unset, empty or relative value fails the leading-slash test and falls through to HOME.
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        config = xdgConfigHome;
    else if (home && home[0] == '/')
        config = std::string(home) + "/.config";
    else
        return {};
    // "/cfg//" becomes "/cfg", so the result is "/cfg/autostart/lumika.desktop"; the size test
    // keeps a lone "/" from being emptied.
    while (config.size() > 1 && config.back() == '/')
        config.pop_back();
    return config + "/autostart/lumika.desktop";
}

std::string AutostartEntryPathFromEnvironment() {
    return AutostartEntryPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string AutostartEntryText(const std::string& program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Lumika\n"
           "Name[ja]=ルミカ\n"
           "Comment=Starts the desktop companion at login\n"
           "Comment[ja]=ログイン時にルミカを起動します\n"
           // Without the program (removed with its package) the desktop skips the entry.
           "TryExec=" +
           DesktopStringValue(program) +
           "\n"
           "Exec=" +
           DesktopExecWord(program) +
           "\n"
           "Icon=lumika\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool StartsAtLogin(const std::string& entryPath) {
    std::error_code ec;
    if (entryPath.empty() || !fs::is_regular_file(entryPath, ec))
        return false;
    std::ifstream in(entryPath);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Keys count only inside the [Desktop Entry] group; another group header turns matching
        // off until that group comes again.
        if (!line.empty() && line.front() == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // Blanks around the equals sign are dropped, so "Hidden = true" yields the key "Hidden"
        // and the value "true".
        auto trim = [](std::string s) {
            const auto b = s.find_first_not_of(" \t");
            const auto e = s.find_last_not_of(" \t");
            return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        };
        const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

Status SetStartAtLogin(const std::string& entryPath, const std::string& program, bool on) {
    std::error_code ec;
    if (!on) {
        // Removing a missing file returns false but leaves `ec` clear, so that counts as success
        // and only a real failure goes on.
        if (fs::remove(entryPath, ec) || !ec)
            return Status::ok();
        return Error{ec.value(), ec.message()};
    }
    // The return value is also false when the folder already exists, so `ec` alone tells whether
    // this failed.
    fs::create_directories(fs::path(entryPath).parent_path(), ec);
    if (ec)
        return Error{ec.value(), ec.message()};
    return WriteFileAtomically(entryPath, AutostartEntryText(program));
}

std::string StartAtLoginFailedMessage(const std::string& entryPath, bool on) {
    return std::string(on ? "ログイン時の起動を設定できません。\n"
                          : "ログイン時の起動を取り消せません。\n") +
           entryPath;
}

} // namespace lumika
