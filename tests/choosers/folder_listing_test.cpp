// Reading real folders for the choosers' lists.

#include "choosers/folder_listing.h"
#include "temp_dir.h"
#include "without_file_powers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lumika;
using namespace lumika::testing;
namespace fs = std::filesystem;

namespace {

// One folder holding every kind of entry the listing must tell apart: folders, files, hidden ones
// of both kinds, and links to a folder, to a file and to nothing.
struct Tree {
    TempDir dir;
    Tree() {
        for (const char* folder : {"beta", "Alpha", "gamma", ".hidden", "音楽"})
            fs::create_directory(dir.file(folder));
        for (const char* file : {"b.wav", "A.TXT", ".secret.wav", "c.JPG"})
            dir.write(file, "x");
        fs::create_directory_symlink(dir.file("beta"), dir.file("to-beta"));
        fs::create_symlink(dir.file("b.wav"), dir.file("to-b.wav"));
        // The target is never created, so this link is neither a folder nor a file and must be
        // missing from both listings.
        fs::create_symlink(dir.file("missing"), dir.file("broken"));
    }
};

// A link counts as what it points to, so "to-beta" is listed among the folders under its own name.
// The Japanese name sorts after the Latin ones.
TEST(ListFolder, GivesSubfoldersSortedWithoutCaseAndWithoutHiddenOnes) {
    Tree t;
    const FolderListing l = ListFolder(t.dir.path(), EntryKind::Folders);
    EXPECT_FALSE(l.error);
    EXPECT_EQ(l.names, (std::vector<std::string>{"Alpha", "beta", "gamma", "to-beta", "音楽"}));
}

// Links are followed here too: "to-b.wav" is in, while "to-beta" and the broken link are out.
TEST(ListFolder, GivesFilesAndLinksToFilesWithoutHiddenOnes) {
    Tree t;
    const FolderListing l = ListFolder(t.dir.path(), EntryKind::Files);
    EXPECT_FALSE(l.error);
    EXPECT_EQ(l.names, (std::vector<std::string>{"A.TXT", "b.wav", "c.JPG", "to-b.wav"}));
}

// With an error the names must be empty, so that a caller cannot take a failed read for a partial
// list.
TEST(ListFolder, TellsAFolderThatIsNotThere) {
    Tree t;
    const FolderListing l = ListFolder(t.dir.file("gone"), EntryKind::Folders);
    EXPECT_EQ(l.error, std::errc::no_such_file_or_directory);
    EXPECT_TRUE(l.names.empty());
}

TEST(ListFolder, TellsAFileThatIsNoFolder) {
    Tree t;
    EXPECT_EQ(ListFolder(t.dir.file("b.wav"), EntryKind::Files).error, std::errc::not_a_directory);
}

TEST(ListFolder, TellsAFolderThatMayNotBeRead) {
    Tree t;
    fs::permissions(t.dir.file("gamma"), fs::perms::none);
    // The superuser may read a folder whatever its permission bits say, so those powers are laid
    // down first; otherwise this test would depend on who runs it.
    WithoutFilePowers asAnOrdinaryUser;
    EXPECT_EQ(ListFolder(t.dir.file("gamma"), EntryKind::Folders).error,
              std::errc::permission_denied);
    // The owner may change the mode even without those powers, and this leaves the folder readable
    // again for whatever comes after.
    fs::permissions(t.dir.file("gamma"), fs::perms::owner_all);
}

// Two codes share the text for a refusal, and a code without a text of its own, such as
// bad_message, gets the general one. The path always follows on a new line.
TEST(FolderErrorMessage, NamesTheFolderAndTheReason) {
    const struct {
        std::errc error;
        const char* text;
    } cases[] = {
        {std::errc::permission_denied, "ﾃﾞｨﾚｸﾄﾘｰを開けません。（許可されていません）\n/srv/x"},
        {std::errc::operation_not_permitted,
         "ﾃﾞｨﾚｸﾄﾘｰを開けません。（許可されていません）\n/srv/x"},
        {std::errc::no_such_file_or_directory, "ﾃﾞｨﾚｸﾄﾘｰを開けません。（見つかりません）\n/srv/x"},
        {std::errc::not_a_directory,
         "ﾃﾞｨﾚｸﾄﾘｰを開けません。（フォルダーが見つかりません）\n/srv/x"},
        {std::errc::io_error, "ﾃﾞｨﾚｸﾄﾘｰを開けません。（ディスクの読み書きに失敗しました）\n/srv/x"},
        {std::errc::bad_message, "ﾃﾞｨﾚｸﾄﾘｰを開けません。（思いがけない理由です）\n/srv/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderErrorMessage("/srv/x", std::make_error_code(c.error)), c.text);
}

} // namespace
