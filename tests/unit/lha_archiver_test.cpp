/*
 * Tests of LZH unpacking that build archives in memory, store them in a temporary folder, unpack
 * them into its "out" folder and compare the files on disk and the notes in the report with what
 * is expected. The helpers below make entries with plain defaults, and a test then changes the
 * fields it is about before the archive is built. Damage is made either in an entry's fields or by
 * cutting and extending the finished bytes. The last tests need no archive: they call the
 * functions that split, check, shorten and number names directly.
 */
#include "adapters/lha_archiver.h"
#include "adapters/lha_entry_name.h"
#include "core/profile_file.h"
#include "core/text_encoding.h"
#include "file_faults.h"
#include "lzh_writer.h"
#include "temp_dir.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumika;
using namespace lumika::testing;
namespace fs = std::filesystem;

namespace {

// Test names are written in UTF-8 here, while an archive holds CP932 bytes; this makes the one
// from the other.
std::string cp(const std::string& utf8) {
    return Utf8ToCp932(utf8);
}

// Header level, method, dates and modes keep the defaults of LzhEntry; a test overwrites them on
// the returned entry.
LzhEntry file(std::vector<std::string> dirs, std::string name, std::string data) {
    LzhEntry e;
    e.dirs = std::move(dirs);
    e.name = std::move(name);
    e.data = std::move(data);
    return e;
}

// The folder's own name is the last of `dirs` and `name` stays empty: folder({"DIR1", "DIR2"})
// stands for DIR1/DIR2.
LzhEntry folder(std::vector<std::string> dirs) {
    LzhEntry e;
    e.dirs = std::move(dirs);
    e.folder = true;
    return e;
}

// Every regular file below `root` with its contents, paths relative and "/"-separated.
std::map<std::string, std::string> filesBelow(const std::string& root) {
    // A map sorts by path, so the order in which the directory is read does not matter. The
    // iterator throws if `root` is absent, so a caller needs an existing folder even where it
    // expects no files.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Folders are left out, so an empty one does not show in the result.
        if (!e.is_regular_file())
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[fs::relative(e.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// Looks at the entry itself and not at what a link points to. EXPECT is used because ASSERT cannot
// return from a function with a result; on failure the zeroed struct gives 0.
time_t mtimeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mtime;
}

// The mask keeps set-uid, set-gid and sticky besides the nine permission bits, so that a test can
// see whether they were dropped.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// What levels 0 and 1 mean by their MS-DOS stamps: local time.
time_t localTime(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: March 1998 is 98 and 2.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value lets mktime find out whether summer time held on that date; 0 would shift
    // summer dates by the saving where the zone has one.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// `archive` is a name inside `dir`, and the target is "out" beside it, which is why the tests read
// their results below "out/".
UnpackReport unpack(const TempDir& dir, const std::string& archive, LhaArchiver::Limits limits = {},
                    const UnpackControl& control = {}) {
    LhaArchiver lha(std::move(limits));
    return lha.extract(dir.file(archive), dir.file("out"), control);
}

// Keeps the order of the notes, for tests that compare only the kinds of trouble.
std::vector<EntryTrouble> troubles(const UnpackReport& r) {
    std::vector<EntryTrouble> out;
    for (const EntryNote& n : r.notes)
        out.push_back(n.trouble);
    return out;
}

// What MacLHA stores for a file: a MacBinary header naming it, then its forks, padded.
std::string macBinary(const std::string& name, const std::string& data, const std::string& resource,
                      std::uint32_t unixTime) {
    // Writes the highest byte first, as MacBinary numbers are big-endian: 0x12345678 becomes 12 34
    // 56 78.
    auto be32 = [](std::string& s, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s[at + i] = static_cast<char>(v >> (24 - 8 * i));
    };
    // Fills up to a multiple of 128. The outer remainder keeps a full block from getting another:
    // 300 bytes get 84 zeros, 128 bytes and an empty fork get none.
    auto padded = [](std::string s) { return s + std::string((128 - s.size() % 128) % 128, '\0'); };
    std::string h(128, '\0');
    // The length has one byte and the name follows it. A name above 63 bytes would be overwritten
    // from 0x41 on by the type and creator codes.
    h[1] = static_cast<char>(name.size());
    h.replace(2, name.size(), name);
    h.replace(0x41, 8, "TEXTttxt");
    be32(h, 0x53, static_cast<std::uint32_t>(data.size()));
    be32(h, 0x57, static_cast<std::uint32_t>(resource.size()));
    // The constant moves the count from 1970 to the Mac's 1904. For 1000000000 the sum is
    // 3082877200, which still fits 32 bits.
    be32(h, 0x5F, unixTime + 2082844800u + 9 * 3600); // the Mac's local time, nine hours on
    return h + padded(data) + padded(resource);
}

// -lz5- data that holds `text` as literals: a flag byte of ones before each eight bytes.
std::string lz5Literals(const std::string& text) {
    // Nine bytes of text become eleven: a flag, eight literals, a flag and the last literal.
    // substr shortens the last group by itself.
    std::string packed;
    for (std::size_t i = 0; i < text.size(); i += 8)
        packed += '\xFF' + text.substr(i, 8);
    return packed;
}

// A note as a test compares it.
struct Note {
    EntryTrouble trouble;
    std::string name, detail;
    // Lets whole vectors of notes be compared in one assertion.
    bool operator==(const Note&) const = default;
};
// GoogleTest finds this through the namespace of Note, so it has to stay beside it; without it a
// failed comparison would print raw bytes.
void PrintTo(const Note& n, std::ostream* out) {
    *out << static_cast<int>(n.trouble) << " " << n.name << " -> " << n.detail;
}

// Copies the fields a test compares; the error code of a note is left out and is checked on the
// report itself where it matters.
std::vector<Note> notes(const UnpackReport& r) {
    std::vector<Note> out;
    for (const EntryNote& n : r.notes)
        out.push_back({n.trouble, n.name, n.detail});
    return out;
}

// The parameter is the header level, 0 to 3, that the entries are written with.
class EachHeaderLevel : public ::testing::TestWithParam<int> {};

TEST_P(EachHeaderLevel, NamesContentsAndDatesComeBackAsStored) {
    const int level = GetParam();
    struct Stamp {
        int y, mo, d, h, mi, s;
    };
    // Sets the MS-DOS and the Unix stamp to the same moment, so one expected date serves whichever
    // of them a level stores.
    auto stamped = [level](LzhEntry e, Stamp t) {
        e.dosTime = DosTime(t.y, t.mo, t.d, t.h, t.mi, t.s);
        e.unixTime = static_cast<std::uint32_t>(localTime(t.y, t.mo, t.d, t.h, t.mi, t.s));
        e.level = level;
        return e;
    };
    // The seconds are even because MS-DOS stamps count them in steps of two; an odd one would not
    // come back at levels 0 and 1.
    const Stamp dir1{1998, 3, 4, 5, 6, 8}, dir2{1999, 12, 31, 23, 59, 58}, c{2001, 2, 3, 4, 5, 6};
    // The two folder entries stand before the file inside them, so their stored dates have to
    // survive that file being written later.
    std::vector<LzhEntry> entries = {
        file({}, "README.TXT", "readme"),
        file({}, cp("アイウ.TXT"), "aiu"),
        file({}, cp("カタログ.TXT"), "catalog"),
        file({}, cp("表.TXT"), "hyo"), // 0x95 0x5C: the "\" is half of 表
        file({}, cp("十.TXT"), "ju"),  // 0x8F 0x5C: would meet 表 in one folder if split
        file({cp("ソフト")}, cp("能力.TXT"), "noryoku"),
        file({"", "ROOT"}, "HELLO.TXT", "from the root"),
        file({"C:", "DOS"}, "B.TXT", "drive"),
        stamped(folder({"DIR1"}), dir1),
        stamped(folder({"DIR1", "DIR2"}), dir2),
        stamped(file({"DIR1", "DIR2"}, "C.TXT", "nested"), c),
    };
    // Only files are listed, as filesBelow() skips folders. The leading empty part of "ROOT" and
    // the drive "C:" are gone from the paths.
    std::map<std::string, std::string> expected = {
        {"README.TXT", "readme"},
        {"アイウ.TXT", "aiu"},
        {"カタログ.TXT", "catalog"},
        {"表.TXT", "hyo"},
        {"十.TXT", "ju"},
        {"ソフト/能力.TXT", "noryoku"},
        {"ROOT/HELLO.TXT", "from the root"},
        {"DOS/B.TXT", "drive"},
        {"DIR1/DIR2/C.TXT", "nested"},
    };
    if (level >= 1) { // level 0 has no extended headers
        // The byte name holds only placeholders, so a file called "______.TXT" would show that the
        // Unicode name was passed over.
        LzhEntry u = file({}, "______.TXT", "unicode");
        u.unicodeName = u"äöü.txt";
        entries.push_back(u);
        expected["äöü.txt"] = "unicode";
    }
    // Done last, so that the entry added above gets the level too.
    for (LzhEntry& e : entries)
        e.level = level;

    TempDir dir;
    dir.write("a.lzh", MakeLzh(entries));
    const UnpackReport r = unpack(dir, "a.lzh");
    // Only the two that named a root or a drive are told of: they came out below the target.
    EXPECT_EQ(r.outcome, UnpackReport::Outcome::Done);
    // The stored names are told with "/" between their parts, and the leading "/" or "C:" shows
    // what was dropped.
    ASSERT_EQ(notes(r), (std::vector<Note>{
                            {EntryTrouble::RootDropped, "/ROOT/HELLO.TXT", "ROOT/HELLO.TXT"},
                            {EntryTrouble::RootDropped, "C:/DOS/B.TXT", "DOS/B.TXT"},
                        }));
    EXPECT_EQ(filesBelow(dir.file("out")), expected);
    // The two folder entries are not counted in `written`: level 0 gives nine paths, the other
    // levels ten.
    EXPECT_EQ(r.written.size(), expected.size());

    // Making DIR2 changes the date of DIR1, and writing C.TXT changes that of DIR2. These dates
    // hold only if they are set after the contents are in place.
    EXPECT_EQ(mtimeOf(dir.file("out/DIR1")), localTime(1998, 3, 4, 5, 6, 8));
    EXPECT_EQ(mtimeOf(dir.file("out/DIR1/DIR2")), localTime(1999, 12, 31, 23, 59, 58));
    EXPECT_EQ(mtimeOf(dir.file("out/DIR1/DIR2/C.TXT")), localTime(2001, 2, 3, 4, 5, 6));
}

// The generator turns the parameter into a readable suffix, such as Level2, in place of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Levels, EachHeaderLevel, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(LhaArchiver, Level1DateHeaderAndFolderInsideTheName) {
    TempDir dir;
    // In CP932 the second byte of both ソ and 能 is 0x5C, the code of the backslash. The name thus
    // holds that byte three times, and only the middle one may split it.
    LzhEntry e = file({}, cp("ソフト\\能力.TXT"), "x"); // the folder inside the base name
    e.level = 1;
    e.unixTimeHeader = true;
    e.unixTime = 1234567890;
    dir.write("a.lzh", MakeLzh({e}));
    EXPECT_TRUE(unpack(dir, "a.lzh").clean());
    EXPECT_EQ(dir.read("out/ソフト/能力.TXT"), "x");
    EXPECT_EQ(mtimeOf(dir.file("out/ソフト/能力.TXT")), 1234567890);
}

TEST(LhaArchiver, WindowsDatesKeepTheirFraction) {
    TempDir dir;
    LzhEntry e = file({}, "W.TXT", "w");
    e.level = 2;
    // Windows counts units of 100 ns from 1601, and the first number is where 1970 begins. The
    // rest is 1234567890 seconds and five units, which make the 500 ns.
    e.windowsTime = 116444736000000000ULL + 12345678900000005ULL; // 1234567890 s + 500 ns
    dir.write("a.lzh", MakeLzh({e}));
    ASSERT_TRUE(unpack(dir, "a.lzh").clean());
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("out/W.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(st.st_mtim.tv_nsec, 500);
}

TEST(LhaArchiver, CompressedDataIsCheckedAgainstItsCrc) {
    const std::string text = "compressed by the old LArc method\r\n";
    LzhEntry good = file({}, "LZ5.TXT", text);
    good.method = "-lz5-";
    good.packed = lz5Literals(text);
    LzhEntry bad = good;
    bad.name = "BAD.TXT";
    // Flips the lowest bit of the last literal, turning the final 0x0A into 0x0B. The entry still
    // decodes to its full length, so only the checksum can tell it is wrong.
    bad.packed->back() ^= 1;
    TempDir dir;
    dir.write("a.lzh", MakeLzh({good, bad}));
    const UnpackReport r = unpack(dir, "a.lzh");
    // The damaged entry must leave no file at all, while the one before it stays.
    EXPECT_EQ(filesBelow(dir.file("out")), (std::map<std::string, std::string>{{"LZ5.TXT", text}}));
    ASSERT_EQ(troubles(r), std::vector<EntryTrouble>{EntryTrouble::Damaged});
    EXPECT_EQ(r.notes[0].name, "BAD.TXT");
}

TEST(LhaArchiver, PaddingOrBytesAfterTheEndMarkAreNoDamage) {
    const std::string archive = MakeStoredLzh({{"A.TXT", "a"}});
    // Without its last byte the archive has no end mark and simply stops after the only entry.
    const std::string endless = archive.substr(0, archive.size() - 1);
    // The three cases are no end mark at all, 0x1A padding in its place, and junk behind a proper
    // mark. None of them may produce a note.
    for (const std::string& bytes :
         {endless, endless + std::string(100, '\x1A'), archive + "trailing junk"}) {
        TempDir dir;
        dir.write("a.lzh", bytes);
        const UnpackReport r = unpack(dir, "a.lzh");
        EXPECT_TRUE(r.clean()) << bytes.size();
        EXPECT_EQ(dir.read("out/A.TXT"), "a");
    }
    // With no end mark, other bytes stand where the next header is due. They are neither padding
    // nor a header, so the rest counts as unreadable.
    TempDir dir;
    dir.write("a.lzh", endless + "junk that is no header at all");
    EXPECT_EQ(troubles(unpack(dir, "a.lzh")),
              std::vector<EntryTrouble>{EntryTrouble::RestUnreadable});
}

TEST(LhaArchiver, NamesThatAreNotCp932KeepTheirBytes) {
    TempDir dir;
    // The pair 0x85 0x40 has no character in CP932, so the name cannot be converted. It reaches
    // the disk byte for byte and without a note; the file system has to accept names that are not
    // UTF-8.
    dir.write("a.lzh", MakeStoredLzh({{"BAD\x85\x40.TXT", "raw"}}));
    const UnpackReport r = unpack(dir, "a.lzh");
    EXPECT_TRUE(r.clean());
    EXPECT_EQ(dir.read("out/BAD\x85\x40.TXT"), "raw");
}

TEST(LhaArchiver, NeverWritesOutsideTheTarget) {
    TempDir dir;
    // The target already holds a link back to its parent. Writing "link/through-link.txt" by
    // following it would put the file beside "out".
    fs::create_directory(dir.file("out"));
    fs::create_directory_symlink(dir.path(), dir.file("out/link"));
    LzhEntry symlink = folder({});
    symlink.level = 1;
    // LHA stores a symbolic link as its name, a "|" and what it points to. The mode below marks
    // the entry as a link, with 0120000 as the file type.
    symlink.name = "evil|" + dir.path();
    symlink.unixMode = 0120777;
    dir.write(
        "evil.lzh",
        MakeLzh({file({}, "..\\..\\escaped.txt", "x"), file({}, "DIR/../../up.txt", "x"),
                 file({"link"}, "through-link.txt", "x"), symlink, file({}, "ok.txt", "fine")}));
    const UnpackReport r = unpack(dir, "evil.lzh");
    EXPECT_EQ(dir.read("out/ok.txt"), "fine");
    EXPECT_EQ(dir.read("out/link (2)/through-link.txt"), "x"); // beside the link, not through
    EXPECT_FALSE(fs::exists(dir.file("escaped.txt")));
    EXPECT_FALSE(fs::exists(dir.file("up.txt")));
    EXPECT_FALSE(fs::exists(dir.file("through-link.txt")));
    EXPECT_FALSE(fs::exists(dir.file("evil")));
    EXPECT_TRUE(fs::is_symlink(dir.file("out/link")));
    // Link comes before Renamed although the symlink stands after the "link" file in the archive,
    // so the notes are not simply in archive order.
    EXPECT_EQ(troubles(r),
              (std::vector<EntryTrouble>{EntryTrouble::UnsafeName, EntryTrouble::UnsafeName,
                                         EntryTrouble::Link, EntryTrouble::Renamed}));
    EXPECT_EQ(r.notes[0].name, "../../escaped.txt");
    EXPECT_EQ(r.notes[3].detail, "link (2)");
}

// The expected mode is the stored one without its three special bits and without what the umask
// takes. With no stored mode 0666 is the start: umask 022 gives 0644 and 077 gives 0600.
TEST(LhaArchiver, StoredModesKeepTheirReadWriteAndRunBitsUnderTheUmask) {
    struct Case {
        mode_t umask;
        std::optional<std::uint16_t> stored;
        mode_t expected;
    };
    const Case cases[] = {
        {022, std::nullopt, 0644}, // no Unix modes: a new file's usual mode
        {022, 0100600, 0600},      // -rw-------: private stays private
        {022, 0100444, 0444},      // -r--r--r--: read-only stays read-only
        {022, 0100711, 0711},      {022, 0100755, 0755}, {022, 0100644, 0644},
        {022, 0100666, 0644}, // the umask takes what the user never gives away
        {002, 0100666, 0664},      {077, 0100755, 0700}, {077, std::nullopt, 0600},
        {022, 0104755, 0755}, // set-uid dropped
        {022, 0102755, 0755}, // set-gid dropped
        {022, 0101777, 0755}, // sticky dropped
        {000, 0107777, 0777},      {022, 0100000, 0000},
    };
    for (const Case& c : cases) {
        TempDir dir;
        LzhEntry e = file({}, "f", "x");
        e.level = 2;
        e.unixMode = c.stored;
        dir.write("a.lzh", MakeLzh({e}));
        // The umask belongs to the whole process, so it is changed only around the unpacking. It
        // is put back before the assertions, since a failed ASSERT leaves the test at once.
        const mode_t old = ::umask(c.umask);
        const UnpackReport r = unpack(dir, "a.lzh");
        ::umask(old);
        ASSERT_TRUE(r.clean()) << std::oct << c.stored.value_or(0);
        // The mode is read with lstat, which needs no permission on the file itself, so the case
        // with mode 0000 works as well.
        EXPECT_EQ(modeOf(dir.file("out/f")), c.expected)
            << std::oct << "umask " << c.umask << ", stored " << c.stored.value_or(0);
    }
}

TEST(LhaArchiver, MacEntriesAreCheckedWholeAndGiveTheirFork) {
    const std::uint32_t t = 1000000000;
    const std::string text = Repeat("MacLHA data fork\r", 300);
    const std::string stream = macBinary("READ ME", text, "", t);
    // Gives the entry the Mac's OS letter and the date `t`. Its name is the one macBinary() puts
    // into the header of `stream`, so name and date agree unless a case changes them.
    auto mac = [&](std::string data) {
        LzhEntry e = file({}, "READ ME", std::move(data));
        e.level = 2;
        e.os = 'm';
        e.unixTime = t;
        return e;
    };
    struct Case {
        const char* what;
        LzhEntry entry;
        std::size_t cutArchiveBy; // bytes cut off the end of the archive
        std::map<std::string, std::string> files;
        std::vector<EntryTrouble> troubles;
    };
    LzhEntry plain = mac("plain text of a Mac, no MacBinary header before it");
    // With an empty data fork the resource fork is what the entry yields.
    LzhEntry resourceOnly = mac(macBinary("READ ME", "", "resource fork", t));
    LzhEntry otherName = mac(macBinary("OTHER.BIN", text, "", t)); // a MacBinary file kept as is
    // The header's clock is nine hours ahead by itself; another 15 make it 24 hours from the
    // entry's date. A nine-hour gap is taken for a time zone, a whole day is not, so the header
    // stays in the file.
    LzhEntry lateClock = mac(macBinary("READ ME", text, "", t + 15 * 3600));
    LzhEntry cutShort = mac(stream); // the decoder stops early: 300 000 declared
    cutShort.declaredSize = 300000;
    LzhEntry packedCut = mac(stream);
    packedCut.method = "-lz5-";
    // The cut leaves 222 groups of nine bytes, a flag and one literal, which decode to 1777 bytes.
    // That is past the 128-byte header but short of the end of the fork.
    packedCut.packed = lz5Literals(stream).substr(0, 2000);
    LzhEntry badCrc = mac(stream);
    badCrc.crc = 0x1234;
    LzhEntry damagedFork = mac(stream);
    // The checksum is taken from the intact stream before a byte is changed, so that the two
    // disagree. Offset 500 is byte 372 of the data fork, behind the 128-byte header.
    damagedFork.crc = Crc16Of(stream);
    damagedFork.data[500] ^= 1; // inside the fork that is kept
    const std::string next = "NEXT.TXT";
    // NEXT.TXT shows that a damaged entry costs only itself. Where the header is not accepted as
    // belonging to the entry, the whole data is expected, header included.
    const std::vector<Case> cases = {
        {"header stripped", mac(stream), 0, {{"READ ME", text}, {next, "n"}}, {}},
        {"resource fork alone", resourceOnly, 0, {{"READ ME", "resource fork"}, {next, "n"}}, {}},
        {"no header", plain, 0, {{"READ ME", plain.data}, {next, "n"}}, {}},
        {"a MacBinary file", otherName, 0, {{"READ ME", otherName.data}, {next, "n"}}, {}},
        {"dates a day apart", lateClock, 0, {{"READ ME", lateClock.data}, {next, "n"}}, {}},
        {"cut short", cutShort, 0, {{next, "n"}}, {EntryTrouble::Damaged}},
        {"packed data cut short", packedCut, 0, {{next, "n"}}, {EntryTrouble::Damaged}},
        {"bad CRC", badCrc, 0, {{next, "n"}}, {EntryTrouble::Damaged}},
        {"damaged fork", damagedFork, 0, {{next, "n"}}, {EntryTrouble::Damaged}},
        {"archive ends inside", mac(stream), 1000, {}, {EntryTrouble::Truncated}},
    };
    for (const Case& c : cases) {
        LzhEntry n = file({}, next, "n");
        n.level = 2;
        // The shortened archive holds the Mac entry alone, so the missing bytes come out of its
        // data and not out of a following entry.
        const std::vector<LzhEntry> entries =
            c.cutArchiveBy ? std::vector<LzhEntry>{c.entry} : std::vector<LzhEntry>{c.entry, n};
        const std::string archive = MakeLzh(entries);
        TempDir dir;
        dir.write("mac.lzh", archive.substr(0, archive.size() - c.cutArchiveBy));
        const UnpackReport r = unpack(dir, "mac.lzh");
        EXPECT_EQ(filesBelow(dir.file("out")), c.files) << c.what;
        EXPECT_EQ(troubles(r), c.troubles) << c.what;
        // A case without trouble has no notes, and the loop then checks nothing.
        for (const EntryNote& note : r.notes)
            EXPECT_EQ(note.name, "READ ME") << c.what;
    }
}

TEST(LhaArchiver, ANameTooLongForTheFileSystemIsShortenedAndTold) {
    // 96 kanji and ".txt": 196 bytes of CP932, 292 of UTF-8 where the limit is 255.
    std::string kanji;
    for (int i = 0; i < 96; ++i)
        kanji += i % 2 ? "漢" : "字";
    const std::string stored = cp(kanji + ".txt");
    // Makes sure that each kanji became two bytes; otherwise the lengths worked out below would
    // not hold.
    ASSERT_EQ(stored.size(), 196u);
    const std::string folder = cp(Repeat("長", 90)); // 270 bytes of UTF-8
    TempDir dir;
    // Both files have the same stored name, so they still collide once it is shortened. The third
    // entry has the long name in its folder.
    dir.write("long.lzh", MakeLzh({file({}, stored, "first"), file({}, stored, "second"),
                                   file({folder}, "IN.TXT", "inside")}));
    const UnpackReport r = unpack(dir, "long.lzh");
    const std::vector<std::string> names = NamesIn(dir.file("out"));
    ASSERT_EQ(names.size(), 3u);
    std::map<std::string, std::string> files = filesBelow(dir.file("out"));
    std::vector<std::string> written;
    for (const auto& [path, data] : files) {
        // The limit holds for each part of a path and not for the whole, so the parts are measured
        // one by one.
        for (const auto& part : fs::path(path))
            EXPECT_LE(part.string().size(), 255u) << path;
        written.push_back(data);
    }
    EXPECT_EQ(written.size(), 3u);
    // The second file is both shortened and numbered, yet it gets a single note.
    ASSERT_EQ(troubles(r),
              (std::vector<EntryTrouble>{EntryTrouble::Shortened, EntryTrouble::Shortened,
                                         EntryTrouble::Shortened}));
    // The first keeps as much of its name as fits, the mark and the extension; the second is
    // numbered as well, as a file of the name is there; the folder keeps its files.
    const std::string first = r.notes[0].detail, second = r.notes[1].detail;
    EXPECT_EQ(r.notes[0].name, kanji + ".txt");
    // 246 bytes of kanji, three for the mark and four for ".txt" make 253; one more kanji would
    // make 256.
    EXPECT_EQ(first, kanji.substr(0, 246) + "….txt");
    // " (2)" takes four bytes more, so one kanji less fits: 243 + 3 + 4 + 4 = 254.
    EXPECT_EQ(second, kanji.substr(0, 243) + "… (2).txt");
    EXPECT_EQ(dir.read("out/" + first), "first");
    EXPECT_EQ(dir.read("out/" + second), "second");
    EXPECT_EQ(r.notes[2].name, Repeat("長", 90));
    // A folder name has no extension to keep here: 84 characters are 252 bytes, and the mark fills
    // the limit of 255 exactly.
    EXPECT_EQ(r.notes[2].detail, Repeat("長", 84) + "…");
    EXPECT_EQ(dir.read("out/" + r.notes[2].detail + "/IN.TXT"), "inside");
    EXPECT_EQ(r.written, (std::vector<std::string>{first, second, r.notes[2].detail + "/IN.TXT"}));
}

// "." and "A:" leave nothing to name a file with, while "..\UP.TXT" has a name but leads out of
// the target. An empty detail means that nothing was written.
TEST(LhaArchiver, WhatIsNoNameIsToldApartFromWhatClimbsOut) {
    TempDir dir;
    dir.write("names.lzh", MakeStoredLzh({{".", "dot"},
                                          {"A:", "drive alone"},
                                          {"..\\UP.TXT", "up"},
                                          {"a:b.txt", "drive"},
                                          {"OK.TXT", "ok"}}));
    const UnpackReport r = unpack(dir, "names.lzh");
    EXPECT_EQ(filesBelow(dir.file("out")),
              (std::map<std::string, std::string>{{"b.txt", "drive"}, {"OK.TXT", "ok"}}));
    EXPECT_EQ(notes(r), (std::vector<Note>{
                            {EntryTrouble::NoName, ".", ""},
                            {EntryTrouble::NoName, "A:", ""},
                            {EntryTrouble::UnsafeName, "../UP.TXT", ""},
                            {EntryTrouble::RootDropped, "a:b.txt", "b.txt"},
                        }));
}

TEST(LhaArchiver, AWriteTheFileSystemRefusesLeavesNoPartFile) {
    TempDir dir;
    dir.write("big.lzh", MakeStoredLzh({{"BIG.BIN", std::string(200000, 'b')}, {"S.TXT", "s"}}));
    UnpackReport r;
    {
        // The archive itself is larger than the cap, so it has to be written before this line. The
        // inner block ends the cap before the results are checked.
        const FileSizeCap cap(100000); // as a disk that fills up on the way
        r = unpack(dir, "big.lzh");
    }
    // The refused file is gone, and the small entry after it was still unpacked.
    EXPECT_EQ(filesBelow(dir.file("out")), (std::map<std::string, std::string>{{"S.TXT", "s"}}));
    ASSERT_EQ(troubles(r), std::vector<EntryTrouble>{EntryTrouble::WriteFailed});
    EXPECT_EQ(r.notes[0].name, "BIG.BIN");
    EXPECT_EQ(r.notes[0].code, FileErrorCode(EFBIG));
}

TEST(LhaArchiver, AnExistingFileIsKeptAndTheEntryWrittenBesideIt) {
    TempDir dir;
    fs::create_directory(dir.file("out"));
    dir.write("out/README.TXT", "old");
    // The archive needs a folder of this name for MEMO.TXT, so the folder has to give way to the
    // file and not the other way round.
    dir.write("out/DOC", "a file where the archive has a folder");
    dir.write("a.lzh",
              MakeStoredLzh({{"README.TXT", "new"}, {"DOC\\MEMO.TXT", "m"}, {"NOTES", "n"}}));
    UnpackReport r = unpack(dir, "a.lzh");
    EXPECT_EQ(dir.read("out/README.TXT"), "old");
    EXPECT_EQ(dir.read("out/README (2).TXT"), "new");
    EXPECT_EQ(dir.read("out/DOC"), "a file where the archive has a folder");
    EXPECT_EQ(dir.read("out/DOC (2)/MEMO.TXT"), "m");
    EXPECT_FALSE(r.clean());
    ASSERT_EQ(troubles(r),
              (std::vector<EntryTrouble>{EntryTrouble::Renamed, EntryTrouble::Renamed}));
    EXPECT_EQ(r.notes[0].name, "README.TXT");
    EXPECT_EQ(r.notes[0].detail, "README (2).TXT");
    // The note names the folder that was renamed, not the file inside it.
    EXPECT_EQ(r.notes[1].name, "DOC");
    EXPECT_EQ(r.notes[1].detail, "DOC (2)");

    r = unpack(dir, "a.lzh"); // again: the next free numbers
    EXPECT_EQ(dir.read("out/README (3).TXT"), "new");
    EXPECT_EQ(dir.read("out/NOTES (2)"), "n");
    EXPECT_EQ(dir.read("out/NOTES"), "n");
}

TEST(LhaArchiver, ABadCrcOrATruncatedArchiveLeavesNoPartialFile) {
    TempDir dir;
    LzhEntry bad = file({}, cp("表.TXT"), "corrupt");
    bad.crc = 0x1234;
    dir.write("crc.lzh", MakeLzh({file({}, "A.TXT", "a"), bad, file({}, "C.TXT", "c")}));
    UnpackReport r = unpack(dir, "crc.lzh");
    // The entry after the damaged one still comes out, so a wrong checksum does not end the run.
    EXPECT_EQ(filesBelow(dir.file("out")),
              (std::map<std::string, std::string>{{"A.TXT", "a"}, {"C.TXT", "c"}}));
    ASSERT_EQ(troubles(r), std::vector<EntryTrouble>{EntryTrouble::Damaged});
    EXPECT_EQ(r.notes[0].name, "表.TXT");

    const std::string whole =
        MakeStoredLzh({{"A.TXT", "a"}, {"BIG.TXT", std::string(200000, 'b')}});
    // The first cut falls inside the data of BIG.TXT, whose header is known, so the note names it.
    // The 35 bytes of the second hold all of A.TXT but no whole second header, so the note carries
    // the last entry that was read.
    for (const auto& [cut, trouble, name] :
         {std::tuple{whole.size() - 1000, EntryTrouble::Truncated, "BIG.TXT"},
          std::tuple{std::size_t{35}, EntryTrouble::RestUnreadable, "A.TXT"}}) {
        TempDir d;
        d.write("cut.lzh", whole.substr(0, cut));
        r = unpack(d, "cut.lzh");
        EXPECT_EQ(filesBelow(d.file("out")), (std::map<std::string, std::string>{{"A.TXT", "a"}}));
        ASSERT_EQ(troubles(r), std::vector<EntryTrouble>{trouble});
        EXPECT_EQ(r.notes[0].name, name);
    }
}

TEST(LhaArchiver, SizesAreCheckedBeforeAnythingIsWritten) {
    TempDir dir;
    LzhEntry lying = file({}, "BOMB.TXT", "tiny");
    lying.declaredSize = 3000000000u; // 3 GB claimed for four bytes
    dir.write("bomb.lzh", MakeLzh({file({}, "A.TXT", "a"), lying}));

    LhaArchiver::Limits small;
    // Supplying the free space makes the test independent of the real disk; here it is 1 MiB.
    small.freeBytes = [](const std::string&) { return std::optional<std::uint64_t>(1u << 20); };
    UnpackReport r = unpack(dir, "bomb.lzh", small);
    EXPECT_EQ(r.outcome, UnpackReport::Outcome::NoSpace);
    // The claimed 3000000000 bytes and the single byte of A.TXT.
    EXPECT_EQ(r.needed, 3000000001u);
    EXPECT_EQ(r.available, 1u << 20);
    EXPECT_FALSE(fs::exists(dir.file("out"))); // nothing, not even the folder

    LhaArchiver::Limits roomy;
    roomy.freeBytes = [](const std::string&) {
        return std::optional<std::uint64_t>(std::uint64_t{100} << 30);
    };
    r = unpack(dir, "bomb.lzh", roomy); // the data ends long before the claim
    EXPECT_EQ(filesBelow(dir.file("out")), (std::map<std::string, std::string>{{"A.TXT", "a"}}));
    EXPECT_EQ(troubles(r), std::vector<EntryTrouble>{EntryTrouble::Damaged});

    LzhEntry huge = file({}, "HUGE.TXT", "tiny");
    huge.level = 2;
    // 5 GiB does not fit a 32-bit size field, so the size is given as a 64-bit one.
    huge.largeSize = std::uint64_t{5} << 30; // above the 4 GiB limit
    TempDir d;
    d.write("huge.lzh", MakeLzh({huge, file({}, "B.TXT", "b")}));
    r = unpack(d, "huge.lzh", roomy);
    // An entry above the limit is skipped by itself; the one behind it is still unpacked.
    EXPECT_EQ(filesBelow(d.file("out")), (std::map<std::string, std::string>{{"B.TXT", "b"}}));
    ASSERT_EQ(troubles(r), std::vector<EntryTrouble>{EntryTrouble::TooLarge});
    EXPECT_EQ(r.notes[0].name, "HUGE.TXT");
}

TEST(LhaArchiver, CancelStopsAndRemovesTheFileBeingWritten) {
    TempDir dir;
    dir.write(
        "a.lzh",
        MakeStoredLzh({{"A.TXT", "a"}, {"BIG.TXT", std::string(300000, 'b')}, {"C.TXT", "c"}}));
    std::atomic<bool> cancel{false};
    std::vector<UnpackProgress> seen;
    UnpackControl control;
    // Only the address is handed over, so the flag has to live until the unpacking returns.
    control.cancel = &cancel;
    control.progress = [&](const UnpackProgress& p) {
        seen.push_back(p);
        // `done` runs on over the archive: A.TXT accounts for 1, so a larger value means that
        // bytes of BIG.TXT have gone through.
        if (p.entry == "BIG.TXT" && p.done > 1)
            cancel = true; // after the first chunk of the big file
    };
    const UnpackReport r = unpack(dir, "a.lzh", {}, control);
    EXPECT_EQ(r.outcome, UnpackReport::Outcome::Cancelled);
    EXPECT_EQ(filesBelow(dir.file("out")), (std::map<std::string, std::string>{{"A.TXT", "a"}}));
    ASSERT_FALSE(seen.empty());
    // The total covers the whole archive, 1 + 300000 + 1, and is known at the first report.
    EXPECT_EQ(seen.front().total, 300002u);
    // The cancelled file is neither on the disk nor listed, and C.TXT is not reached.
    EXPECT_EQ(r.written, std::vector<std::string>{"A.TXT"});
}

TEST(LhaArchiver, WhatIsNotAnArchiveIsToldAndNothingWritten) {
    TempDir dir;
    LhaArchiver lha;
    EXPECT_EQ(lha.extract(dir.file("none.lzh"), dir.file("out"), {}).outcome,
              UnpackReport::Outcome::CannotOpen);
    dir.write("junk.lzh", "not an archive at all, though it is long enough to be read");
    EXPECT_EQ(lha.extract(dir.file("junk.lzh"), dir.file("out"), {}).outcome,
              UnpackReport::Outcome::NotAnArchive);
    ASSERT_EQ(::mkfifo(dir.file("pipe.lzh").c_str(), 0600), 0);
    EXPECT_EQ(lha.extract(dir.file("pipe.lzh"), dir.file("out"), {}).outcome,
              UnpackReport::Outcome::CannotOpen); // refused without waiting for a writer
    // None of the three attempts may leave even an empty target folder behind.
    EXPECT_FALSE(fs::exists(dir.file("out")));
}

TEST(LhaEntryName, SplitsOnlyBetweenCharacters) {
    struct Case {
        std::string stored;
        std::vector<std::string> parts;
    };
    // Backslash, slash and 0xFF each separate folders, but not when the byte is the second half of
    // a CP932 pair. The literal with 0xFF is written in two pieces because the D after it would be
    // read as another hex digit.
    const Case cases[] = {
        {cp("表.TXT"), {cp("表.TXT")}},
        {cp("ソフト\\能力.TXT"), {cp("ソフト"), cp("能力.TXT")}},
        {"A\\B/C\xFF"
         "D",
         {"A", "B", "C", "D"}},
        {"NAME\0JUNK", {"NAME"}},
        {"\x85", {"\x85"}}, // a lead byte at the end stays a byte of its own
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCp932Path(c.stored), c.parts) << c.stored;
}

TEST(LhaEntryName, PathsStayBelowTheTarget) {
    struct Case {
        std::string stored;
        std::vector<std::string> parts;
        bool refused;
    };
    // A leading slash, a drive and "." parts are dropped and the path is accepted. A path that has
    // nothing left or climbs with ".." is refused.
    const Case cases[] = {
        {"/etc/passwd", {"etc", "passwd"}, false},
        {"C:\\x", {"x"}, false},
        {"c:x", {"x"}, false},
        {"./a//b", {"a", "b"}, false},
        {"A:", {}, true},
        {"../a", {"a"}, true},
        {"a/../../b", {"a", "b"}, true},
        {"", {}, true},
        {"X\\C:Y", {"X", "C:Y"}, false}, // only a leading drive letter is one
    };
    for (const Case& c : cases) {
        RawEntryName raw;
        raw.fileBytes = c.stored;
        const EntryPath p = EntryPathOf(raw);
        EXPECT_EQ(p.refused, c.refused) << c.stored;
        // A refused path is judged by its flag alone; its parts are not compared.
        if (!c.refused) {
            EXPECT_EQ(p.parts, c.parts) << c.stored;
        }
    }
}

TEST(LhaEntryName, UnicodeHeadersWinOverTheBytes) {
    RawEntryName raw;
    raw.fileBytes = "OLD\\______.TXT";
    // The second character lies above U+FFFF and takes two UTF-16 units, which must be joined into
    // one four-byte UTF-8 character.
    raw.fileUnicode = u"\u00e4\U0001F600.txt";
    raw.hasFileUnicode = true;
    // Without a Unicode folder the folder still comes from the bytes, so OLD stays and only the
    // last part is replaced.
    EXPECT_EQ(EntryPathOf(raw).parts, (std::vector<std::string>{"OLD", "ä😀.txt"}));
    // Once a Unicode folder is given, OLD is gone. Here the backslash is a unit of its own and
    // splits the folder in two.
    raw.dirUnicode = u"\u8868\\\u5341";
    raw.hasDirUnicode = true;
    EXPECT_EQ(EntryPathOf(raw).parts, (std::vector<std::string>{"表", "十", "ä😀.txt"}));
}

TEST(LhaEntryName, LongNamesAreCutBetweenCharactersBeforeTheirExtension) {
    struct Case {
        std::string name;
        std::size_t max;
        std::string fitted;
    };
    const std::string longExt = "." + std::string(40, 'e');
    // The limit counts bytes: "README.TXT" in 9 leaves two letters beside the three-byte mark and
    // ".TXT". Names that are not UTF-8 get "~", one byte, as their mark.
    const Case cases[] = {
        {"README.TXT", 10, "README.TXT"},
        {"README.TXT", 9, "RE….TXT"},      // the mark is three bytes
        {"表表表表.txt", 15, "表表….txt"}, // not inside a character
        {"表表表表.txt", 12, "表….txt"},
        {"ABCDEF" + longExt, 20, "ABCDEF" + longExt.substr(0, 11) + "…"}, // no extension that long
        {"NOEXT-NAME", 8, "NOEXT…"},
        {".profile-long", 8, ".prof…"},                 // a leading dot is no extension
        {cp("表表表") + ".TXT", 8, cp("表") + "~.TXT"}, // raw CP932: cut between its pairs
        {"ABCDEFGH", 3, "ABC"},                         // no room for a mark
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitName(c.name, c.max), c.fitted) << c.name << " in " << c.max;
        EXPECT_LE(FitName(c.name, c.max).size(), c.max) << c.name;
    }
    // The first candidate is the plain name; numbers begin with the second. In 12 bytes " (2)",
    // ".TXT" and the mark take 11 and leave one letter, while " (10)" leaves none.
    EXPECT_EQ(CandidateName("README.TXT", 1, 255), "README.TXT");
    EXPECT_EQ(CandidateName("README.TXT", 2, 255), "README (2).TXT");
    EXPECT_EQ(CandidateName("README.TXT", 2, 12), "R… (2).TXT");
    EXPECT_EQ(CandidateName("README.TXT", 10, 12), "… (10).TXT"); // the extension stays
}

// Only the last dot begins the extension, so "A.TAR.GZ" is numbered before ".GZ". A dot at the
// very start does not count as one.
TEST(LhaArchiverNames, NumberedNamesGoBeforeTheExtension) {
    EXPECT_EQ(NumberedName("README.TXT", 2), "README (2).TXT");
    EXPECT_EQ(NumberedName("A.TAR.GZ", 3), "A.TAR (3).GZ");
    EXPECT_EQ(NumberedName("NOTES", 2), "NOTES (2)");
    EXPECT_EQ(NumberedName(".profile", 2), ".profile (2)");
}

} // namespace
