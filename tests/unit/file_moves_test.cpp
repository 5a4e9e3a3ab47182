// Moving, copying and deleting files: each failure leaves the source whole and no partial
// file, and only regular files are ever opened.

#include "core/failure_cause.h"
#include "file_faults.h"
#include "main/file_moves.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumika;
using namespace lumika::testing;
namespace fs = std::filesystem;

namespace {

// Follows symbolic links. The struct starts zeroed, so a path that stat cannot reach gives zeros
// instead of stack garbage, and a check for a real mode, size or time then fails plainly.
struct stat statOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Entry 0 is the access time and entry 1 the modification time. The odd nanoseconds matter: a copy
// that kept only whole seconds or microseconds would lose part of 123456789 and be noticed.
void setTimes(const std::string& path) {
    const timespec times[2] = {{1000000000, 5}, {1234567890, 123456789}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Pairs with setTimes, whose second entry is repeated here, so the two must change together. The
// access time is not compared, since reading a file may move it.
void expectModeAndTimesKept(const std::string& path, mode_t mode) {
    const struct stat st = statOf(path);
    // The mask drops the file type bits and keeps the permission bits with set-uid, set-gid and
    // sticky.
    EXPECT_EQ(st.st_mode & 07777, mode) << path;
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890) << path;
    EXPECT_EQ(st.st_mtim.tv_nsec, 123456789) << path;
}

// Success becomes 0, so one integer can be compared or handed out of a lambda. error() is read
// only on failure.
int codeOf(const Status& s) {
    return s ? 0 : s.error().code;
}

// A source folder and a destination folder, on one file system or on two.
struct Folders {
    TempDir from;
    TempDir to;
    Folders() = default;
    // Only `to` gets the other parent; `from` stays in the default place. That is what puts the
    // two folders on different file systems.
    explicit Folders(const std::string& otherParent) : to(otherParent) {}
};

TEST(KindOf, TellsFilesFoldersAndTheRest) {
    TempDir d;
    d.write("f", "x");
    fs::create_directory(d.file("dir"));
    ASSERT_EQ(mkfifo(d.file("pipe").c_str(), 0600), 0);
    // The link points to a regular file and is still expected as Other: the entry itself is
    // judged, not what it leads to. Likewise "f/under" below goes through a file as if it were a
    // folder and counts as Missing, not as an error.
    fs::create_symlink(d.file("f"), d.file("link"));
    const struct {
        std::string path;
        EntryKind kind;
    } cases[] = {
        {d.file("f"), EntryKind::File},          {d.file("dir"), EntryKind::Folder},
        {d.file("pipe"), EntryKind::Other},      {d.file("link"), EntryKind::Other},
        {"/dev/null", EntryKind::Other},         {d.file("missing"), EntryKind::Missing},
        {d.file("f/under"), EntryKind::Missing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOf(c.path), c.kind) << c.path;
}

TEST(SameFile, FollowsNamesToTheFile) {
    TempDir d;
    d.write("a", "x");
    // Same content as "a" on purpose: two equal files are still two files, so comparing bytes
    // would give the wrong answer below.
    d.write("b", "x");
    fs::create_hard_link(d.file("a"), d.file("hard"));
    fs::create_symlink(d.file("a"), d.file("soft"));
    EXPECT_TRUE(SameFile(d.file("a"), d.file("a")));
    EXPECT_TRUE(SameFile(d.file("a"), d.path() + "./a"));
    EXPECT_TRUE(SameFile(d.file("a"), d.file("hard")));
    EXPECT_TRUE(SameFile(d.file("soft"), d.file("a")));
    EXPECT_FALSE(SameFile(d.file("a"), d.file("b")));
    EXPECT_FALSE(SameFile(d.file("a"), d.file("missing")));
}

TEST(CopyRegularFile, CopiesChunkByChunkWithModeAndTimes) {
    Folders f;
    // 200000 * 16 + 4 = 3200004 bytes. The tail keeps the length off a round number, so the last
    // chunk is a partial one for the usual power-of-two chunk sizes.
    const std::string bytes = Repeat("0123456789abcdef", 200000) + "tail"; // about 3 MiB
    f.from.write("s.bin", bytes);
    chmod(f.from.file("s.bin").c_str(), 0750);
    // Set after the content is written, because a later write would move the modification time
    // again.
    setTimes(f.from.file("s.bin"));
    int chunks = 0;
    ASSERT_TRUE(
        CopyRegularFile(f.from.file("s.bin"), f.to.file("t.bin"), false, [&] { ++chunks; }));
    EXPECT_EQ(f.to.read("t.bin"), bytes);
    // A lower bound, not an exact count: three calls for 3200004 bytes mean chunks of 1066668
    // bytes on average at most, and smaller chunks pass too.
    EXPECT_GE(chunks, 3);
    expectModeAndTimesKept(f.to.file("t.bin"), 0750);
    EXPECT_EQ(f.from.read("s.bin"), bytes);
    // The listing also catches a working file left beside the target, which reading t.bin alone
    // would not show.
    EXPECT_EQ(NamesIn(f.to.path()), std::vector<std::string>{"t.bin"});
}

// A file of `size` bytes that holds data only at its start, middle and end.
void writeSparse(const std::string& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Extending by ftruncate sets the length without writing data, which leaves the hole on file
    // systems that support one.
    ASSERT_EQ(::ftruncate(fd, size), 0);
    // For 64 MiB the offsets are 0, 33554432 and 67108860. The last four bytes end exactly at
    // `size`, so the writes do not lengthen the file.
    for (const off_t at : {off_t{0}, size / 2, size - 4})
        ASSERT_EQ(::pwrite(fd, "data", 4, at), 4);
    ::close(fd);
}

TEST(MoveRegularFile, AcrossFileSystemsAHoleStaysAHole) {
    Folders f(OtherFileSystemParent());
    const off_t size = off_t{64} << 20;
    writeSparse(f.from.file("sparse"), size);
    const std::string bytes = f.from.read("sparse");
    // Taken before the move, since the source is gone afterwards. st_blocks counts units of 512
    // bytes: a copy with its holes filled would need about 131072 of them. The slack of 128 allows
    // for file systems that allocate in different steps.
    const blkcnt_t used = statOf(f.from.file("sparse")).st_blocks;
    const MoveOutcome m = MoveRegularFile(f.from.file("sparse"), f.to.file("kept"), false);
    ASSERT_TRUE(m.moved);
    EXPECT_TRUE(m.sourceRemoved);
    EXPECT_EQ(statOf(f.to.file("kept")).st_size, size);
    EXPECT_LE(statOf(f.to.file("kept")).st_blocks, used + 64 * 2); // within 64 KiB of it
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of 64 MiB.
    EXPECT_TRUE(f.to.read("kept") == bytes);
}

TEST(MoveRegularFile, AFileWrittenToWhileItIsCopiedStaysWhereItIs) {
    // Two file systems force a real copy; a rename would have no chunks and so no moment at which
    // to change the source.
    Folders f(OtherFileSystemParent());
    const std::string bytes(3 << 20, 'w');
    f.from.write("log", bytes);
    const MoveOutcome m = MoveRegularFile(f.from.file("log"), f.to.file("log"), false, [&] {
        // The program writing it adds a line after the first chunk was copied.
        const int fd = ::open(f.from.file("log").c_str(), O_WRONLY | O_APPEND);
        [[maybe_unused]] const auto n = ::write(fd, "more\n", 5);
        ::close(fd);
    });
    EXPECT_EQ(codeOf(m.moved), ChangedWhileCopied);
    // A prefix check, because the callback may run after further chunks and append the line more
    // than once.
    EXPECT_TRUE(f.from.read("log").starts_with(bytes + "more\n"));
    EXPECT_TRUE(NamesIn(f.to.path()).empty());
}

TEST(CopyRegularFile, ADiskWithoutRoomForTheFileIsToldBeforeAnythingIsWritten) {
    TempDir from;
    from.write("big", std::string(3 << 20, 'b'));
    // 3 << 19 is 1572864 bytes, half of the 3145728 in the file. The lambda answers by number: 1
    // for a success or another error code, 2 for a file created or a chunk reported, 0 when all is
    // as expected.
    const int status = RunOnASmallDisk(3 << 19, [&](const std::string& dir) {
        int chunks = 0; // half of it would fit: its first chunk would be written
        const Status st = CopyRegularFile(from.file("big"), dir + "big", false, [&] { ++chunks; });
        if (st || st.error().code != 61)
            return 1;
        return NamesIn(dir).empty() && chunks == 0 ? 0 : 2;
    });
    // Tested before the expectation below, so that a system which cannot provide the disk skips
    // the test instead of failing it.
    if (status == NoSmallDisk)
        GTEST_SKIP() << "no mount namespace for a small disk here";
    EXPECT_EQ(status, 0);
}

TEST(CopyRegularFile, RefusesWhatIsNoRegularFileWithoutReadingIt) {
    Folders f;
    fs::create_directory(f.from.file("dir"));
    ASSERT_EQ(mkfifo(f.from.file("pipe").c_str(), 0600), 0); // nobody writes: a read would block
    f.from.write("real", "r");
    fs::create_symlink(f.from.file("real"), f.from.file("link"));
    const struct {
        std::string path;
        int code;
    } cases[] = {
        {f.from.file("dir"), EISDIR}, {f.from.file("pipe"), ENXIO}, {"/dev/zero", ENXIO},
        {f.from.file("link"), ENXIO}, {f.from.file("missing"), 53},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codeOf(CopyRegularFile(c.path, f.to.file("t"), true)), c.code) << c.path;
        // Checked after each case, since all share the target "t": a leftover from one would be
        // there for the next.
        EXPECT_TRUE(NamesIn(f.to.path()).empty()) << c.path;
    }
}

TEST(CopyRegularFile, ReplacesOnlyWhenTold) {
    Folders f;
    f.from.write("s", "new");
    f.to.write("t", "old");
    // The refused copy comes first, so the second one also shows that a refusal leaves the source
    // usable.
    EXPECT_EQ(codeOf(CopyRegularFile(f.from.file("s"), f.to.file("t"), false)), 58);
    EXPECT_EQ(f.to.read("t"), "old");
    EXPECT_TRUE(CopyRegularFile(f.from.file("s"), f.to.file("t"), true));
    EXPECT_EQ(f.to.read("t"), "new");
    EXPECT_EQ(NamesIn(f.to.path()), std::vector<std::string>{"t"});
}

TEST(CopyRegularFile, OntoItselfIsRefusedAndTheFileStays) {
    TempDir d;
    d.write("a", "keep me");
    fs::create_hard_link(d.file("a"), d.file("hard"));
    // Replacing is allowed here, so 58 comes from source and target being one file. Truncating the
    // target for writing would empty the source as well.
    EXPECT_EQ(codeOf(CopyRegularFile(d.file("a"), d.file("a"), true)), 58);
    EXPECT_EQ(codeOf(CopyRegularFile(d.file("a"), d.file("hard"), true)), 58);
    EXPECT_EQ(d.read("a"), "keep me");
    EXPECT_EQ(NamesIn(d.path()), (std::vector<std::string>{"a", "hard"}));
}

TEST(CopyRegularFile, AFailedWriteLeavesTheOldTargetAndNoPartialFile) {
    Folders f;
    f.from.write("s", std::string(100000, 's'));
    f.to.write("t", "old");
    Status st;
    {
        // Only the copy runs under the cap: both files are written before it, and `st` is declared
        // outside the block so that the outcome can be checked after it. 4096 of the 100000 bytes
        // fit, so the failure comes partway.
        FileSizeCap full(4096);
        st = CopyRegularFile(f.from.file("s"), f.to.file("t"), true);
    }
    EXPECT_EQ(codeOf(st), EFBIG);
    EXPECT_EQ(f.to.read("t"), "old");
    EXPECT_EQ(NamesIn(f.to.path()), std::vector<std::string>{"t"});
    EXPECT_EQ(f.from.read("s").size(), 100000u);
}

TEST(CopyRegularFile, AFailedRenameIntoPlaceLeavesNoPartialFile) {
    Folders f;
    f.from.write("s", "s");
    // A folder with something in it cannot be replaced by renaming a file over it, even when
    // replacing is allowed.
    fs::create_directories(f.to.file("t/inside"));
    EXPECT_FALSE(CopyRegularFile(f.from.file("s"), f.to.file("t"), true));
    EXPECT_EQ(NamesIn(f.to.path()), std::vector<std::string>{"t"});
    EXPECT_EQ(f.from.read("s"), "s");
}

TEST(CopyRegularFile, IntoAMissingFolderFails) {
    Folders f;
    f.from.write("s", "s");
    // A missing target folder gives the same 53 as a missing source.
    EXPECT_EQ(codeOf(CopyRegularFile(f.from.file("s"), f.to.file("no/t"), false)), 53);
}

TEST(CopyRegularFile, PermissionsHoldWithoutPrivileges) {
    Folders f;
    f.from.write("s", "s");
    f.from.write("secret", "x");
    chmod(f.from.file("secret").c_str(), 0);
    fs::create_directory(f.to.file("locked"));
    // Mode 0500 lets the folder be listed and entered but takes no new names. The superuser would
    // pass both this and mode 0, hence the runs without privileges.
    chmod(f.to.file("locked").c_str(), 0500);
    EXPECT_EQ(RunWithoutPrivileges([&] {
                  return codeOf(CopyRegularFile(f.from.file("s"), f.to.file("locked/t"), false));
              }),
              70);
    EXPECT_EQ(RunWithoutPrivileges([&] {
                  return codeOf(CopyRegularFile(f.from.file("secret"), f.to.file("t"), false));
              }),
              70);
    EXPECT_TRUE(NamesIn(f.to.file("locked")).empty());
    EXPECT_EQ(NamesIn(f.to.path()), std::vector<std::string>{"locked"});
    // Write permission is given back so that the temporary folder can be cleared away.
    chmod(f.to.file("locked").c_str(), 0700);
}

TEST(MoveRegularFile, OnOneFileSystemRenames) {
    Folders f;
    f.from.write("s", "s");
    chmod(f.from.file("s").c_str(), 0604);
    setTimes(f.from.file("s"));
    // A rename keeps the inode number and a copy gets a new one, so this value tells the two apart
    // after the move.
    const ino_t inode = statOf(f.from.file("s")).st_ino;
    const MoveOutcome m = MoveRegularFile(f.from.file("s"), f.to.file("t"), false);
    ASSERT_TRUE(m.moved);
    EXPECT_TRUE(m.sourceRemoved);
    EXPECT_FALSE(fs::exists(f.from.file("s")));
    EXPECT_EQ(statOf(f.to.file("t")).st_ino, inode);
    expectModeAndTimesKept(f.to.file("t"), 0604);
}

TEST(MoveRegularFile, AcrossFileSystemsCopiesThenRemovesTheSource) {
    Folders f(OtherFileSystemParent());
    // One byte over 2 MiB: with any power-of-two chunk size up to 2 MiB, the last chunk is a
    // single byte, which must not be lost.
    const std::string bytes = Repeat("x", 2 * 1024 * 1024 + 1);
    f.from.write("s", bytes);
    chmod(f.from.file("s").c_str(), 0600);
    setTimes(f.from.file("s"));
    const MoveOutcome m = MoveRegularFile(f.from.file("s"), f.to.file("t"), false);
    ASSERT_TRUE(m.moved);
    EXPECT_TRUE(m.sourceRemoved);
    EXPECT_FALSE(fs::exists(f.from.file("s")));
    EXPECT_EQ(f.to.read("t"), bytes);
    expectModeAndTimesKept(f.to.file("t"), 0600);
    EXPECT_EQ(NamesIn(f.to.path()), std::vector<std::string>{"t"});
}

TEST(MoveRegularFile, AFailedCopyLeavesTheSourceAndNoPartialFile) {
    // A rename writes no file data and would never meet the size cap, so the failure needs two
    // file systems.
    Folders f(OtherFileSystemParent());
    const std::string bytes(50000, 'q');
    f.from.write("s", bytes);
    MoveOutcome m;
    {
        FileSizeCap full(1000);
        m = MoveRegularFile(f.from.file("s"), f.to.file("t"), false);
    }
    EXPECT_EQ(codeOf(m.moved), EFBIG);
    EXPECT_EQ(f.from.read("s"), bytes);
    EXPECT_TRUE(NamesIn(f.to.path()).empty());
}

TEST(MoveRegularFile, KeepsAnExistingTargetUnlessTold) {
    for (bool twoDisks : {false, true}) {
        // Both arms are temporaries of the same type, so `f` is built in place and no folder is
        // copied or moved.
        Folders f = twoDisks ? Folders(OtherFileSystemParent()) : Folders();
        f.from.write("s", "new");
        f.to.write("t", "old");
        EXPECT_EQ(codeOf(MoveRegularFile(f.from.file("s"), f.to.file("t"), false).moved), 58);
        EXPECT_EQ(f.to.read("t"), "old");
        EXPECT_EQ(f.from.read("s"), "new");
        EXPECT_TRUE(MoveRegularFile(f.from.file("s"), f.to.file("t"), true).moved);
        EXPECT_EQ(f.to.read("t"), "new");
        EXPECT_FALSE(fs::exists(f.from.file("s"))) << twoDisks;
    }
}

TEST(MoveRegularFile, AFileOntoItselfIsLeftAlone) {
    TempDir d;
    d.write("a", "mine");
    // rename() between two hard links of one file reports success and does nothing, so a move
    // relying on it alone would claim to have moved "a" while it is still there.
    fs::create_hard_link(d.file("a"), d.file("b"));
    for (const char* to : {"a", "b"}) {
        const MoveOutcome m = MoveRegularFile(d.file("a"), d.file(to), true);
        EXPECT_EQ(codeOf(m.moved), 58) << to;
        EXPECT_EQ(d.read("a"), "mine");
        EXPECT_EQ(d.read("b"), "mine");
    }
}

TEST(MoveRegularFile, RefusesWhatIsNoRegularFile) {
    Folders f;
    fs::create_directory(f.from.file("dir"));
    ASSERT_EQ(mkfifo(f.from.file("pipe").c_str(), 0600), 0);
    // rename() itself would move a folder or a pipe without complaint, so the refusal has to come
    // from a check of the source's kind.
    EXPECT_EQ(codeOf(MoveRegularFile(f.from.file("dir"), f.to.file("d"), false).moved), EISDIR);
    EXPECT_EQ(codeOf(MoveRegularFile(f.from.file("pipe"), f.to.file("p"), false).moved), ENXIO);
    EXPECT_TRUE(NamesIn(f.to.path()).empty());
    EXPECT_EQ(NamesIn(f.from.path()), (std::vector<std::string>{"dir", "pipe"}));
}

// Without privileges, the outcome as one number: the code of `moved`, or 100 + the code of
// `sourceRemoved`.
int moveUnprivileged(const std::string& from, const std::string& to) {
    return RunWithoutPrivileges([&] {
        const MoveOutcome m = MoveRegularFile(from, to, false);
        // Below 100 nothing was moved. 100 is a full success, and 170 means the target is in place
        // but removing the source failed with 70.
        return !m.moved ? codeOf(m.moved) : 100 + codeOf(m.sourceRemoved);
    });
}

TEST(MoveRegularFile, AnUnwritableSourceFolderKeepsTheSource) {
    Folders one;
    one.from.write("s", "s");
    chmod(one.from.path().c_str(), 0500);
    // Renaming takes a name out of the source folder, which needs write permission there, so the
    // whole move fails and no target appears.
    EXPECT_EQ(moveUnprivileged(one.from.file("s"), one.to.file("t")), 70); // no rename
    EXPECT_EQ(one.from.read("s"), "s");
    EXPECT_TRUE(NamesIn(one.to.path()).empty());
    chmod(one.from.path().c_str(), 0700);

    Folders two(OtherFileSystemParent());
    two.from.write("s", "s");
    chmod(two.from.path().c_str(), 0500);
    // Copying only reads the source, so it succeeds and just the removal fails: 100 + 70. Both
    // files then exist, which is why `moved` alone does not tell a caller that the source is gone.
    EXPECT_EQ(moveUnprivileged(two.from.file("s"), two.to.file("t")), 170); // only copied
    EXPECT_EQ(two.from.read("s"), "s");
    EXPECT_EQ(two.to.read("t"), "s");
    chmod(two.from.path().c_str(), 0700);
}

TEST(MoveRegularFile, AnUnwritableTargetFolderKeepsTheSource) {
    for (bool twoDisks : {false, true}) {
        Folders f = twoDisks ? Folders(OtherFileSystemParent()) : Folders();
        f.from.write("s", "s");
        chmod(f.to.path().c_str(), 0500);
        // Plain 70 in both rounds: neither the rename nor the copy can create a name in the target
        // folder, so the source is never up for removal.
        EXPECT_EQ(moveUnprivileged(f.from.file("s"), f.to.file("t")), 70) << twoDisks;
        chmod(f.to.path().c_str(), 0700);
        EXPECT_EQ(f.from.read("s"), "s");
        EXPECT_TRUE(NamesIn(f.to.path()).empty()) << twoDisks;
    }
}

TEST(RemoveFile, TellsWhyItFailed) {
    TempDir d;
    d.write("a", "a");
    fs::create_directory(d.file("dir"));
    EXPECT_TRUE(RemoveFile(d.file("a")));
    EXPECT_FALSE(fs::exists(d.file("a")));
    EXPECT_EQ(codeOf(RemoveFile(d.file("a"))), 53);
    // The folder is empty, so the C library's remove() would delete it; EISDIR shows that folders
    // are refused whatever they hold.
    EXPECT_EQ(codeOf(RemoveFile(d.file("dir"))), EISDIR);
}

TEST(ReadHead, ReadsTheStartOfRegularFilesOnly) {
    TempDir d;
    d.write("a", "abcdef");
    ASSERT_EQ(mkfifo(d.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(*ReadHead(d.file("a"), 3), "abc");
    // The limit is a maximum: asking for 100 bytes of a six-byte file gives the six and is no
    // error.
    EXPECT_EQ(*ReadHead(d.file("a"), 100), "abcdef");
    EXPECT_EQ(codeOf(ReadHead(d.file("pipe"), 3).status()), ENXIO);
    EXPECT_EQ(codeOf(ReadHead(d.path(), 3).status()), EISDIR);
    // This device would readily supply three bytes, so the refusal rests on its kind and not on a
    // failed read.
    EXPECT_EQ(codeOf(ReadHead("/dev/zero", 3).status()), ENXIO);
    EXPECT_EQ(codeOf(ReadHead(d.file("missing"), 3).status()), 53);
}

TEST(ReadHead, AFileNobodyMayReadTellsSo) {
    TempDir d;
    d.write("a", "abcdef");
    // Mode 0 stops even the owner, though not the superuser, so the read runs without privileges.
    chmod(d.file("a").c_str(), 0);
    const int code =
        RunWithoutPrivileges([&] { return codeOf(ReadHead(d.file("a"), 3).status()); });
    EXPECT_EQ(code, 70);
}

} // namespace
