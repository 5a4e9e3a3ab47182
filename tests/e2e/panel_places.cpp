// Prints the panel chain's place table for the end-to-end scripts, one control a line: its
// form name and its place in the character box ("Image26 60 3"). The scripts click and look
// where the program puts its controls, so a control moved in the table is followed there too.

#include "main/panel_chain.h"

#include <cstdio>

int main() {
    for (const lumika::PanelPlace& p : lumika::PanelPlaces())
        std::printf("%s %d %d\n", p.formName, p.at.x, p.at.y);
    return 0;
}
