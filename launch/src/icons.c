/* The module's own icons, drawn as 32 by 32 pixel art. One letter per pixel:
 * '.' transparent, K black, W white, L light grey, D dark grey, R red, Y yellow, B navy,
 * C cyan, O orange, G green. */
#include "icons.h"

#include "module_state.h"

/* 100: a rocket beside its launch tower on a raised square (the about box). */
/* clang-format off */
static const char rocket_art[32][33] = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWK",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWDK",
    "WWLLLLLLLLLLLLKLLLLLLLLLLLLLLLDK",
    "WWLLLLLLLLLLLKRKLLLLLLLLLLLLLLDK",
    "WWLLLLLLLLLLKRRRKLLLKLLLKLLLLLDK",
    "WWLLLLLLLLLLKWWWKLLLKKKKKLLLLLDK",
    "WWLLLLLLLLLLKWWWKLLLKLKLKLLLLLDK",
    "WWLLLLLLLLLKWWBWWKLLKKKKKLLLLLDK",
    "WWLLLLLLLLLKWBCBWKLLKLKLKLLLLLDK",
    "WWLLLLLLLLLKWWBWWKKKKKKKKLLLLLDK",
    "WWLLLLLLLLLKWWWWWKLLKLKLKLLLLLDK",
    "WWLLLLLLLLLKWWWWWKLLKKKKKLLLLLDK",
    "WWLLLLLLLLLKWRRRWKLLKLKLKLLLLLDK",
    "WWLLLLLLLLLKWWWWWKLLKKKKKLLLLLDK",
    "WWLLLLLLLLKKWWWWWKKLKLKLKLLLLLDK",
    "WWLLLLLLLKRKWWWWWKRKKKKKKLLLLLDK",
    "WWLLLLLLKRRKWWWWWKRRKLKLKLLLLLDK",
    "WWLLLLLLKRKKKKKKKKKRKKKKKLLLLLDK",
    "WWLLLLLLKKLLKOYOKLLKKLKLKLLLLLDK",
    "WWLLLLLLLLLLKOYOKLLLKKKKKLLLLLDK",
    "WWLLLLLLLLLLLKOKLLLLKLKLKLLLLLDK",
    "WWLLLLLLLLLLLLKLLLLLKKKKKLLLLLDK",
    "WWLLLLLLLLLLLLLLLLLLKLKLKLLLLLDK",
    "WWLLLLLLLLLLLLLLLLLLKKKKKLLLLLDK",
    "WWLLLLLLLDDDDDDDDDDDDDDDDDDLLLDK",
    "WWLLLLLLLKKKKKKKKKKKKKKKKKKLLLDK",
    "WWLLLLLLLLLLLLLLLLLLLLLLLLLLLLDK",
    "WWLLLLLLLLLLLLLLLLLLLLLLLLLLLLDK",
    "WWLLLLLLLLLLLLLLLLLLLLLLLLLLLLDK",
    "WWLLLLLLLLLLLLLLLLLLLLLLLLLLLLDK",
    "WDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
};
/* clang-format on */

/* 101: a blank white rounded rectangle (the default icon). */
/* clang-format off */
static const char blank_art[32][33] = {
    "................................",
    "................................",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
    "...KWWWWWWWWWWWWWWWWWWWWWWWWK...",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    "...KWWWWWWWWWWWWWWWWWWWWWWWWK...",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
    "................................",
    "................................",
};
/* clang-format on */

/* 102: a monitor showing a starfield (the screen-saver icon). */
/* clang-format off */
static const char monitor_art[32][33] = {
    "................................",
    "................................",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..KLLLLLLLLLLLLLLLLLLLLLLLLLLK..",
    "..KLKKKKKKKKKKKKKKKKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKWKKKKKKKKKKLK..",
    "..KLKKKWKKKKKKKKKKKKKKKKYKKKLK..",
    "..KLKKKKKKKKKKKKKKKKKKKKKKKKLK..",
    "..KLKKKKKKKKKYKKKKKKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKKKKKKKWKKKKLK..",
    "..KLKKWKKKKKKKKKKKKKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKKWKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKWWWKKKKKKKKLK..",
    "..KLKKKKKKKWKKKKKKWKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKKKKKKKKKYKKLK..",
    "..KLKKKKKKKKKKKKKKKKKKKKKKKKLK..",
    "..KLKKKYKKKKKKKKKKKKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKKKKKKWKKKKKLK..",
    "..KLKKKKKKKKKKKWKKKKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKKKKKKKKKKKKLK..",
    "..KLKKKKKKKKKKKKKKKKKKKKKKKKLK..",
    "..KLLLLLLLLLLLLLLLLLLLLLLLGLLK..",
    "..KDDDDDDDDDDDDDDDDDDDDDDDDDDK..",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "............KLLLLLLK............",
    "............KDDDDDDK............",
    "........KKKKKKKKKKKKKKKK........",
    ".......KLLLLLLLLLLLLLLLLK.......",
    ".......KDDDDDDDDDDDDDDDDK.......",
    "........KKKKKKKKKKKKKKKK........",
    "................................",
    "................................",
};
/* clang-format on */

static uint32_t pixel_of(char c) {
    /* The values hold alpha, red, green and blue from the top byte down. 'O' gives 0xFFFF8000:
       alpha FF, red FF, green 80, blue 00. The letters with a case of their own are fully opaque,
       as their top byte is FF. */
    switch (c) {
    case 'K':
        return 0xFF000000u;
    case 'W':
        return 0xFFFFFFFFu;
    case 'L':
        return 0xFFC0C0C0u;
    case 'D':
        return 0xFF808080u;
    case 'R':
        return 0xFFFF0000u;
    case 'Y':
        return 0xFFFFFF00u;
    case 'B':
        return 0xFF000080u;
    case 'C':
        return 0xFF00FFFFu;
    case 'O':
        return 0xFFFF8000u;
    case 'G':
        return 0xFF00FF00u;
    /* '.' has no case of its own and lands here, where alpha 0 makes the pixel transparent. A
       mistyped letter in a drawing lands here too and shows up as a hole in the icon, not as an
       error. */
    default:
        return 0x00000000u;
    }
}

/* Picks a drawing by id, turns its letters into pixel values with pixel_of and has the system
   table make an icon from them. Nothing is cached, so each successful call makes a further icon
   that its caller has to release; VBTERMCC does so for the default icon. launch_sys must be set
   before the first call, which is why LaunchAttachHost stores the tables before it loads the
   default icon. */
LaunchIcon launch_load_icon(int id) {
    /* Points to rows of 33 chars: 32 pixels and the zero that ends the string literal. A new
       drawing needs the same shape, or art[y] would step to the wrong place. */
    const char(*art)[33];
    switch (id) {
    case LAUNCH_ICON_ABOUT:
        art = rocket_art;
        break;
    case LAUNCH_ICON_DEFAULT:
        art = blank_art;
        break;
    case LAUNCH_ICON_SCREENSAVER:
        art = monitor_art;
        break;
    /* An unknown id leaves before the system table is called, so art is set whenever the loop
       below is reached. */
    default:
        return 0;
    }
    /* 1024 values of 4 bytes, 4096 bytes on the stack. The array ends with this call, so a pointer
       to it must not be kept once create_icon has returned. */
    uint32_t pixels[32 * 32];
    /* Rows go from top to bottom and pixels from left to right, without padding between rows. The
       rocket's red tip at row 3, column 14 goes to index 3 * 32 + 14 = 110 as 0xFFFF0000. x stops
       at 31, so the zero at the end of a row is not read. */
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[y * 32 + x] = pixel_of(art[y][x]);
    /* A 0 from create_icon is passed on as it is. For the default icon VBINITCC then tries again,
       since it loads the icon whenever launch_state.default_icon is 0. */
    return SYS(create_icon, 32, 32, pixels);
}
