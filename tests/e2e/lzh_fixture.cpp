// Writes the archives the unpack tests drop.
//   e2e_lzh_fixture PATH          a level-1 archive of three CP932 names whose second bytes
//                                 are "\" (表, 十, ソ and 能), one of them in a folder
//   e2e_lzh_fixture PATH report   an archive with something to tell of: 30 entries that are
//                                 not written (10 climbing out, 8 damaged, 5 links, 5 of an
//                                 unknown method, a MacLHA entry cut short, one named "."),
//                                 a 196-byte CP932 name, "a:b.txt", and files stored with the
//                                 Unix modes 0600, 0444 and 0711

#include "core/text_encoding.h"
#include "lzh_writer.h"

#include <cstring>
#include <fstream>

using namespace lumika;
using namespace lumika::testing;

namespace {

LzhEntry entry(const std::string& name, const std::string& data, int level) {
    LzhEntry e;
    e.level = level;
    e.name = name;
    e.data = data;
    return e;
}

std::vector<LzhEntry> softArchive() {
    std::vector<LzhEntry> entries;
    for (const auto& [name, data] : {std::pair{"表.TXT", "hyo\r\n"}, std::pair{"十.TXT", "ju\r\n"},
                                     std::pair{"ソフト\\能力.TXT", "noryoku\r\n"}})
        entries.push_back(entry(Utf8ToCp932(name), data, 1));
    return entries;
}

std::vector<LzhEntry> reportArchive() {
    std::vector<LzhEntry> entries{entry("README.TXT", "read me\r\n", 1)};
    for (int i = 1; i <= 10; ++i)
        entries.push_back(entry("..\\UP" + std::to_string(i) + ".TXT", "up", 1));
    for (int i = 1; i <= 8; ++i) {
        LzhEntry bad = entry("BAD" + std::to_string(i) + ".TXT", "damaged", 1);
        bad.crc = 0x1234;
        entries.push_back(bad);
    }
    for (int i = 1; i <= 5; ++i) {
        LzhEntry link = entry("LINK" + std::to_string(i) + "|/etc/passwd", "", 2);
        link.folder = true;
        link.unixMode = 0120777;
        entries.push_back(link);
    }
    for (int i = 1; i <= 5; ++i) {
        LzhEntry odd = entry("ODD" + std::to_string(i) + ".DAT", "x", 1);
        odd.method = "-lh9-";
        odd.packed = "x";
        entries.push_back(odd);
    }
    LzhEntry mac = entry("MAC FILE", std::string(82939, 'm'), 2);
    mac.os = 'm';
    mac.declaredSize = 300000; // the data stops long before
    entries.push_back(mac);
    entries.push_back(entry(".", "no name", 1));

    std::string kanji;
    for (int i = 0; i < 96; ++i)
        kanji += i % 2 ? "漢" : "字";
    entries.push_back(entry(Utf8ToCp932(kanji + ".txt"), "long name\r\n", 1));
    entries.push_back(entry("a:b.txt", "drive\r\n", 1));
    for (const auto& [name, mode] :
         {std::pair{"PRIVATE.TXT", 0100600}, std::pair{"READONLY.TXT", 0100444},
          std::pair{"RUN.SH", 0100711}}) {
        LzhEntry e = entry(name, name, 2);
        e.unixMode = static_cast<std::uint16_t>(mode);
        entries.push_back(e);
    }
    return entries;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "report") != 0))
        return 2;
    std::ofstream(argv[1], std::ios::binary)
        << MakeLzh(argc == 3 ? reportArchive() : softArchive());
    return 0;
}
