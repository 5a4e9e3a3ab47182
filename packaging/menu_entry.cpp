// Writes the menu entry of an installation: menu_entry IN OUT PROGRAM copies the entry IN to OUT
// with its Exec= naming PROGRAM, the installed program's path, and a TryExec= of it. A menu
// entry that names the program by its bare name starts nothing from a prefix whose bin/ is not
// on PATH, as ~/.local/bin is not until the next login after it was made.

#include "core/desktop_entry_values.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN OUT PROGRAM\n", argv[0]);
        return 2;
    }
    const std::string program = argv[3];
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("Exec="))
            out << "TryExec=" << lumika::DesktopStringValue(program) << "\n"
                << "Exec=" << lumika::DesktopExecWord(program) << "\n";
        else if (!line.starts_with("TryExec="))
            out << line << "\n";
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
