// The choosers' path rules, patterns, places and answers as tables of cases.

#include "choosers/chooser_answers.h"
#include "choosers/file_patterns.h"
#include "choosers/folder_paths.h"
#include "choosers/places.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

// The trailing slash of the folder makes no difference: "/home/u" and "/home/u/" both give
// "/home/u/a.wav". The box text is never trimmed, re-cased or checked, so the space after "sub/"
// and the capitals of ".TXT" come through.
TEST(ChosenFile, IsTheBoxTextJoinedToTheFolderWithOneSlash) {
    const struct {
        const char *folder, *box, *answer;
    } cases[] = {
        {"/", "a.wav", "/a.wav"}, // a file in the root gets a single "/"
        {"/home/u", "a.wav", "/home/u/a.wav"},
        {"/home/u/", "a.wav", "/home/u/a.wav"},
        {"/m", "sub/ My File.TXT", "/m/sub/ My File.TXT"}, // typed text is joined unchanged
        {"/m", "音楽.WAV", "/m/音楽.WAV"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChosenFile(c.folder, c.box), std::optional<std::string>(c.answer))
            << c.folder << " + " << c.box;
}

// No value is returned rather than a path, since joining an empty text would give "/home/u/",
// which names a folder and not a file.
TEST(ChosenFile, IsNothingWhileTheBoxIsEmpty) {
    EXPECT_EQ(ChosenFile("/home/u", ""), std::nullopt);
}

// The order is part of the contract, because the form's pattern list is addressed by index: 0 is
// the pattern it starts with and 3 is the one that holds two kinds of picture.
TEST(FilePatterns, AreTheFourInTheirOrder) {
    const std::vector<std::string> patterns(FilePatterns.begin(), FilePatterns.end());
    EXPECT_EQ(patterns, (std::vector<std::string>{"*.WAV", "*.TXT", "*.EXE", "*.JPG;*.BMP"}));
}

// A semicolon separates alternatives and one match is enough; a blank after it is ignored. An
// empty pattern matches nothing, not everything. "abcabd" against "*abd" needs the star to try
// again: "ab" fits at the start, fails on "c", and only the second "ab" leads to a match.
TEST(MatchesPattern, MatchesWildcardsWithoutRegardToCase) {
    const struct {
        const char *name, *pattern;
        bool matches;
    } cases[] = {
        {"SONG.WAV", "*.WAV", true},
        {"song.wav", "*.WAV", true},
        {"Song.Wav", "*.WAV", true},
        {"song.wav.txt", "*.WAV", false},
        {"songwav", "*.WAV", false},
        {"a.b.wav", "*.WAV", true},
        {".WAV", "*.WAV", true},
        {"photo.jpg", "*.JPG;*.BMP", true},
        {"paint.BMP", "*.JPG;*.BMP", true},
        {"icon.png", "*.JPG;*.BMP", false},
        {"paint.bmp", "*.JPG; *.BMP", true},
        {"x", "*", true},
        {"abcabd", "*abd", true},
        {"readme", "read*me", true},
        {"readme", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// Dots are resolved from left to right: in "/a/./b/.." the "." vanishes and ".." takes "b" away,
// leaving "/a". The root keeps its slash. A relative or empty path gives an empty text, which is
// how a folder without a usable path is told.
TEST(NormalFolder, DropsTrailingSlashesAndDots) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"/", "/"},
        {"/home/u/", "/home/u"},
        {"/home/u", "/home/u"},
        {"/a/./b/..", "/a"},
        {"//a//b//", "/a/b"},
        {"relative/dir", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalFolder(c.in), c.out) << c.in;
}

// Each entry is a complete path that extends the one before it by one part, and the folder itself
// comes last. For the root both ends coincide, so it must appear once.
TEST(AncestorsOf, RunFromTheRootDownToTheFolder) {
    EXPECT_EQ(AncestorsOf("/"), (std::vector<std::string>{"/"}));
    EXPECT_EQ(AncestorsOf("/home"), (std::vector<std::string>{"/", "/home"}));
    EXPECT_EQ(AncestorsOf("/home/u/音楽"),
              (std::vector<std::string>{"/", "/home", "/home/u", "/home/u/音楽"}));
}

// The root has no last part, so its slash serves as the name and a list row is never blank.
TEST(FolderName, IsTheLastPartAndTheRootIsASlash) {
    EXPECT_EQ(FolderName("/"), "/");
    EXPECT_EQ(FolderName("/home"), "home");
    EXPECT_EQ(FolderName("/media/u/USB STICK"), "USB STICK");
}

// The second field of a line is the mount point, in which a space is written as the octal escape
// \040. "/media" itself is not below a media folder, and "/mediafiles" only shares its first
// letters, so both are left out. The repeated KINGSTON line gives one entry, the line without
// fields is skipped, and the order of the table is kept.
TEST(MediaMounts, AreTheMountPointsUnderTheMediaFolders) {
    const std::string table = "sysfs /sys sysfs rw 0 0\n"
                              "/dev/sda1 / ext4 rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n"
                              "/dev/sdb1 /media/u/KINGSTON vfat rw 0 0\n"
                              "/dev/sdc1 /run/media/u/SD\\040CARD exfat rw 0 0\n"
                              "/dev/sdd1 /mnt/data ext4 rw 0 0\n"
                              "tmpfs /media tmpfs rw 0 0\n"
                              "/dev/sdb1 /media/u/KINGSTON vfat rw 0 0\n"
                              "/dev/sde1 /mediafiles ext4 rw 0 0\n"
                              "garbage\n";
    EXPECT_EQ(MediaMounts(table),
              (std::vector<std::string>{"/media/u/KINGSTON", "/run/media/u/SD CARD", "/mnt/data"}));
}

// The home folder arrives with a trailing slash and must be stored without it, as paths are
// compared as text. A medium is captioned with the last part of its path.
TEST(PlacesOf, AreHomeThenTheRootThenTheMedia) {
    const auto places = PlacesOf("/home/u/", {"/media/u/KINGSTON"});
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].path, "/home/u");
    EXPECT_EQ(places[0].caption, "ホーム");
    EXPECT_EQ(places[1].path, "/");
    EXPECT_EQ(places[1].caption, "ルート (/)");
    EXPECT_EQ(places[2].path, "/media/u/KINGSTON");
    EXPECT_EQ(places[2].caption, "KINGSTON");
}

// Two entries with the same path would make it unclear which one a folder belongs to.
TEST(PlacesOf, ListTheRootOnceWhenHomeIsTheRoot) {
    const auto places = PlacesOf("/", {});
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].path, "/");
}

// The expected numbers are indexes: 0 home, 1 root, 2 USB, 3 inner. "/media/u/USB/inner/b" lies
// under 1, 2 and 3, and the longest path wins. A prefix counts only at a slash, so "/home/ux" is
// not under "/home/u" and falls back to the root, which holds every absolute path.
TEST(PlaceOf, IsThePlaceWithTheLongestPathHoldingTheFolder) {
    const auto places = PlacesOf("/home/u", {"/media/u/USB", "/media/u/USB/inner"});
    const struct {
        const char* folder;
        std::size_t place;
    } cases[] = {
        {"/home/u", 0},        {"/home/u/音楽", 0},         {"/home/ux", 1},      {"/", 1},
        {"/media/u/USB/a", 2}, {"/media/u/USB/inner/b", 3}, {"/media/u/USB2", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOf(places, c.folder), c.place) << c.folder;
}

} // namespace
