// Lumika's LZH unpacking as a program of its own, so that it can be timed as a whole process
// beside the lhasa tool, and the input files of the archives it is timed on.
//   unpack_bench unpack ARCHIVE TARGET   unpacks as the unpack icon does (exit 1: not clean)
//   unpack_bench files DIR mixed|large   writes the files to pack: "mixed" 25 MB to store and
//                                        25 MB of text, "large" 200 MB of text and binary data

#include "adapters/lha_archiver.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

using namespace lumika;

namespace {

constexpr std::size_t MB = 1000 * 1000;

// The same bytes on every run and machine.
class Random {
public:
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Lines of words drawn at random from a small vocabulary, Japanese among them, in CP932 as
// old text files are: it packs to about a third, as prose does.
void writeText(const std::string& path, std::size_t bytes, Random& r) {
    static const char* const words[] = {"the",
                                        "unpack",
                                        "archive",
                                        "file",
                                        "folder",
                                        "data",
                                        "\x93\xfa\x96\x7b",                 // 日本
                                        "\x89\xf0\x93\x80",                 // 解凍
                                        "\x83\x74\x83\x40\x83\x43\x83\x8b", // ファイル
                                        "\x88\xb3\x8f\x6b",                 // 圧縮
                                        "of",
                                        "and",
                                        "to",
                                        "is",
                                        "1995",
                                        "Windows",
                                        "system",
                                        "memory",
                                        "program",
                                        "version",
                                        "readme",
                                        "install",
                                        "\x83\x5c\x83\x74\x83\x67", // ソフト
                                        "\x95\x5c",                 // 表
                                        "copyright",
                                        "hello",
                                        "world",
                                        "lorem",
                                        "ipsum",
                                        "dolor"};
    constexpr std::size_t count = sizeof(words) / sizeof(words[0]);
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (std::size_t written = 0; written < bytes;) {
        line.clear();
        while (line.size() < 60) {
            const std::uint64_t v = r.next();
            line += words[v % count];
            if (v % 11 == 0)
                line += std::to_string(v % 100000);
            line += ' ';
        }
        line += "\r\n";
        out.write(line.data(),
                  static_cast<std::streamsize>(std::min(line.size(), bytes - written)));
        written += line.size();
    }
}

// Records of a few random bytes among runs of repeated ones, as program files and pictures
// hold: partly packable.
void writeBinary(const std::string& path, std::size_t bytes, Random& r, bool packable) {
    std::ofstream out(path, std::ios::binary);
    std::string block(64 * 1024, '\0');
    for (std::size_t written = 0; written < bytes; written += block.size()) {
        for (std::size_t i = 0; i < block.size();) {
            const std::uint64_t v = r.next();
            const std::size_t run = packable ? 1 + v % 48 : 8;
            for (std::size_t k = 0; k < run && i < block.size(); ++k, ++i)
                block[i] = static_cast<char>(packable && (v >> 40) % 3 == 0 ? v >> 56
                                                                            : v >> (8 * (k % 8)));
        }
        out.write(block.data(),
                  static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
    }
}

int makeFiles(const std::string& dir, const std::string& kind) {
    Random r;
    if (kind == "mixed") {
        writeBinary(dir + "/STORED1.BIN", 12 * MB, r, false);
        writeBinary(dir + "/STORED2.BIN", 13 * MB, r, false);
        for (int i = 1; i <= 5; ++i)
            writeText(dir + "/TEXT" + std::to_string(i) + ".TXT", 5 * MB, r);
        return 0;
    }
    if (kind == "large") {
        for (int i = 1; i <= 2; ++i) {
            writeText(dir + "/BOOK" + std::to_string(i) + ".TXT", 50 * MB, r);
            writeBinary(dir + "/PROG" + std::to_string(i) + ".BIN", 50 * MB, r, true);
        }
        return 0;
    }
    std::fprintf(stderr, "unknown kind: %s\n", kind.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "unpack") == 0) {
        LhaArchiver archiver;
        const UnpackReport r = archiver.extract(argv[2], argv[3], {});
        return r.clean() ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "files") == 0)
        return makeFiles(argv[2], argv[3]);
    std::fprintf(stderr, "usage: %s unpack ARCHIVE TARGET | files DIR mixed|large\n", argv[0]);
    return 2;
}
