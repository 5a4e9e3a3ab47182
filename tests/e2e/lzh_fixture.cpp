// Writes the level-1 archive the unpack test drops: three CP932 names whose second bytes are
// "\" (表, 十, ソ and 能), one of them in a folder.

#include "core/text_encoding.h"
#include "lzh_writer.h"

#include <fstream>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    std::vector<LzhEntry> entries;
    for (const auto& [name, data] : {std::pair{"表.TXT", "hyo\r\n"}, std::pair{"十.TXT", "ju\r\n"},
                                     std::pair{"ソフト\\能力.TXT", "noryoku\r\n"}}) {
        LzhEntry e;
        e.level = 1;
        e.name = Utf8ToCp932(name);
        e.data = data;
        entries.push_back(e);
    }
    std::ofstream(argv[1], std::ios::binary) << MakeLzh(entries);
    return 0;
}
