// Writes the seed archives of the LZH targets, made with the tests' own archive writer:
//   lzh_seeds CORPUS_DIR   (fills CORPUS_DIR/lha_extract_fuzz and CORPUS_DIR/lha_entry_name_fuzz)
// Each seed is one small archive: plain and CP932 names under every header level, folders,
// Unicode names, the sizes and dates of the extended headers, compressed data, and the names
// an archive could use to climb out of the target.

#include "lzh_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace lumika::testing;

namespace {

LzhEntry file(std::vector<std::string> dirs, std::string name, std::string data, int level) {
    LzhEntry e;
    e.dirs = std::move(dirs);
    e.name = std::move(name);
    e.data = std::move(data);
    e.level = level;
    return e;
}

// An entry with each kind of extended header an archiver writes: the header's CRC (0x00,
// levels 2 and 3), a comment, the MS-DOS attributes, the Windows times, the 64-bit sizes, the
// kind 0x43, the Unicode file and folder names, and the Unix permissions, owner numbers, group
// and user names and time.
LzhEntry everyHeader(int level) {
    LzhEntry e = file({"SUB"}, "ALL.TXT", "every header\r\n", level);
    e.headerCrc = level >= 2;
    e.unicodeName = u"全部.txt";
    e.largeSize = e.data.size();
    e.windowsTime = 132000000000000000ULL;
    e.unixMode = 0100644;
    e.unixTimeHeader = true;
    using namespace std::string_literals;
    e.moreHeaders = {"\x3F"s + "a comment\0"s,
                     "\x40\x20\x00"s,
                     "\x43\x00\x00\x00\x00"s,
                     "\x45"s + "S\0U\0B\0\xFF\xFF"s,
                     "\x51\xE8\x03\xE8\x03"s,
                     "\x52staff"s,
                     "\x53lumika"s};
    if (level >= 2)
        e.moreHeaders.push_back("\x54\x00\xCA\x9A\x3B"s);
    return e;
}

struct Seed {
    std::string name;
    std::vector<LzhEntry> entries; // also the seeds of the name target
    std::string archive;
};

Seed of(std::string name, std::vector<LzhEntry> entries) {
    std::string archive = MakeLzh(entries);
    return {std::move(name), std::move(entries), std::move(archive)};
}

std::vector<Seed> seeds() {
    std::vector<Seed> out;
    for (int level = 0; level <= 3; ++level) {
        LzhEntry folder = file({"DIR"}, "", "", level);
        folder.folder = true;
        out.push_back(of("plain", {folder, file({"DIR"}, "A.TXT", "hello\r\n", level),
                                   file({}, "B.TXT", "b", level)}));
        // 表 and ソ end in 0x5C, the byte of "\".
        out.push_back(
            of("cp932", {file({"\x95\x5C"}, "\x83\x5C\x83\x74\x83\x67.TXT", "x", level)}));
        out.push_back(of(
            "climb", {file({".."}, "EVIL.TXT", "e", level), file({"up"}, "X.TXT", "x", level),
                      file({"side"}, "keep.txt", "y", level), file({}, "taken.txt", "new", level),
                      file({"taken.txt"}, "IN.TXT", "in", level)}));
        if (level == 0)
            continue;
        LzhEntry unicode = file({"D"}, "U.TXT", "u", level);
        unicode.unicodeName = u"ルミカ😀.txt";
        unicode.unixMode = 0100755;
        unicode.unixTimeHeader = true;
        LzhEntry sized = file({}, "L.TXT", "large", level);
        sized.largeSize = 5;
        sized.windowsTime = 132000000000000000ULL;
        out.push_back(of("extended", {unicode, sized}));
        out.push_back(of("every_header", {everyHeader(level)}));
    }
    LzhEntry wrongCrc = everyHeader(2);
    wrongCrc.headerCrc = false;
    wrongCrc.moreHeaders.push_back(std::string("\x00\x12\x34", 3));
    out.push_back(of("wrong_header_crc", {wrongCrc}));
    const std::string text = "compressed by the old LArc method\r\n";
    LzhEntry lz5 = file({}, "LZ5.TXT", text, 1);
    lz5.method = "-lz5-";
    lz5.packed.emplace();
    for (std::size_t i = 0; i < text.size(); i += 8)
        *lz5.packed += '\xFF' + text.substr(i, 8); // every byte a literal
    out.push_back(of("lz5", {lz5}));
    // Names as old archivers stored them: a drive, an absolute path, a share.
    out.push_back(
        {"stored_paths",
         {},
         MakeStoredLzh({{"C:\\TOP\\A.TXT", "a"}, {"/abs/B.TXT", "b"}, {"\\\\srv\\C.TXT", "c"}})});
    return out;
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lzh_seeds CORPUS_DIR\n");
        return 2;
    }
    const std::filesystem::path extract = std::filesystem::path(argv[1]) / "lha_extract_fuzz";
    const std::filesystem::path names = std::filesystem::path(argv[1]) / "lha_entry_name_fuzz";
    std::filesystem::create_directories(extract);
    std::filesystem::create_directories(names);
    int n = 0;
    for (const Seed& s : seeds()) {
        const std::string stem = std::to_string(n++) + "_" + s.name;
        write(extract / (stem + ".lzh"), s.archive);
        // The name target takes the header level first, then one entry's header bytes.
        for (const LzhEntry& e : s.entries)
            write(names / (stem + "_" + std::to_string(&e - s.entries.data()) + ".bin"),
                  static_cast<char>(e.level) + MakeLzh({e}));
    }
    return 0;
}
