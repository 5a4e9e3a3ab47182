// The autostart entry behind "ログイン時に起動": where it lives, how it names the program, when
// it counts as switched on, and writing and removing it in a real folder.

#include "settings/start_at_login.h"

#include "core/desktop_entry_values.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

// An absolute XDG folder wins, with or without a trailing slash. Unset, empty and relative values
// fall back to .config under the home folder, and with no home either the path is empty.
TEST(StartAtLogin, EntryLivesInTheConfigFolderOfTheBaseDirectoryRules) {
    const struct {
        const char* xdg;
        const char* home;
        std::string path;
    } cases[] = {
        {"/x/conf", "/home/u", "/x/conf/autostart/lumika.desktop"},
        {"/x/conf/", "/home/u", "/x/conf/autostart/lumika.desktop"},
        {nullptr, "/home/u", "/home/u/.config/autostart/lumika.desktop"},
        {"", "/home/u", "/home/u/.config/autostart/lumika.desktop"},
        {"relative/conf", "/home/u", "/home/u/.config/autostart/lumika.desktop"}, // not valid
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutostartEntryPath(c.xdg, c.home), c.path)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

// Two layers apply in turn: quoting for Exec, then the escapes of a desktop entry string. A
// backslash becomes two inside the quotes and then four in the file, and "$" becomes \$ and then
// \\$. The C++ literals double each backslash once more. A percent sign is doubled because it
// starts a field code, but needs no quotes.
TEST(StartAtLogin, ExecWordIsQuotedAndEscapedOnlyWhereTheEntryFormatNeedsIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/lumika", "/usr/bin/lumika"},
        {"/opt/my apps/lumika", "\"/opt/my apps/lumika\""},
        {"/opt/$HOME/lumika", "\"/opt/\\\\$HOME/lumika\""},
        {"/opt/a\"b/lumika", "\"/opt/a\\\\\"b/lumika\""},
        {"/opt/a\\b/lumika", "\"/opt/a\\\\\\\\b/lumika\""},
        {"/opt/100%/lumika", "/opt/100%%/lumika"},
        {"/opt/it's/lumika", "\"/opt/it's/lumika\""},
        {"/opt/a\nb", "\"/opt/a\\nb\""},
    };
    for (const auto& [word, exec] : cases)
        EXPECT_EQ(DesktopExecWord(word), exec) << word;
}

// Desktops ignore an entry whose TryExec program is not found, so one left behind after the
// program is removed does nothing.
TEST(StartAtLogin, TheEntryTriesTheProgramItStartsSoThatItLapsesWithIt) {
    // TryExec is a plain string: no quotes, only the string escapes.
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/lumika", "/usr/bin/lumika"},
        {"/opt/my apps/lumika", "/opt/my apps/lumika"},
        {"/opt/a\\b/100%/lumika", "/opt/a\\\\b/100%/lumika"},
        {"/opt/a\nb", "/opt/a\\nb"},
    };
    for (const auto& [program, tryExec] : cases) {
        const std::string text = AutostartEntryText(program);
        // The newlines on both sides make the search match a whole line; without the first,
        // "Exec=" would also be found inside "TryExec=".
        EXPECT_NE(text.find("\nTryExec=" + tryExec + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nExec=" + DesktopExecWord(program) + "\n"), std::string::npos);
    }
}

TEST(StartAtLogin, EntryCountsAsOnUnlessMissingOrSwitchedOff) {
    TempDir dir;
    const std::string entry = dir.file("lumika.desktop");
    // Nothing has been written yet, so this is the missing file. The empty path is what
    // AutostartEntryPath gives when there is no home.
    EXPECT_FALSE(StartsAtLogin(entry));
    EXPECT_FALSE(StartsAtLogin(""));
    // Either Hidden=true or the GNOME key set to false switches the entry off. Line ends with a
    // carriage return and spaces around "=" make no difference, and a Hidden key in another group
    // does not count.
    const std::pair<const char*, bool> cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=lumika\n", true},
        {"[Desktop Entry]\nExec=lumika\nHidden=true\n", false},
        {"[Desktop Entry]\r\nExec=lumika\r\nHidden = true\r\n", false},
        {"[Desktop Entry]\nExec=lumika\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=lumika\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nExec=lumika\n[Desktop Action x]\nHidden=true\n", true},
    };
    for (const auto& [text, on] : cases) {
        dir.write("lumika.desktop", text);
        EXPECT_EQ(StartsAtLogin(entry), on) << text;
    }
}

TEST(StartAtLogin, WritesTheEntryInAFolderItMakesAndRemovesIt) {
    TempDir dir;
    const std::string entry = dir.file("config/autostart/lumika.desktop");
    // Neither config nor autostart exists yet, so both levels have to be made.
    ASSERT_TRUE(SetStartAtLogin(entry, "/opt/my apps/lumika", true));
    EXPECT_TRUE(StartsAtLogin(entry));
    EXPECT_EQ(dir.read("config/autostart/lumika.desktop"),
              AutostartEntryText("/opt/my apps/lumika"));
    EXPECT_NE(AutostartEntryText("/opt/my apps/lumika").find("\nExec=\"/opt/my apps/lumika\"\n"),
              std::string::npos);

    ASSERT_TRUE(SetStartAtLogin(entry, "/opt/my apps/lumika", false));
    EXPECT_FALSE(std::filesystem::exists(entry));
    // Removing an entry that is not there succeeds, since the wanted state already holds.
    EXPECT_TRUE(SetStartAtLogin(entry, "/opt/my apps/lumika", false)); // already gone
}

TEST(StartAtLogin, AFolderThatCannotBeMadeIsAnError) {
    TempDir dir;
    // The plain file takes the name the folder needs, so the failure must come back as false, and
    // looking for an entry beneath it must read as off.
    dir.write("config", "a file where the folder should be");
    const std::string entry = dir.file("config/autostart/lumika.desktop");
    EXPECT_FALSE(SetStartAtLogin(entry, "/usr/bin/lumika", true));
    EXPECT_FALSE(StartsAtLogin(entry));
}
