/* Splits a path into name and extension and decides whether it names a program. Text that is not
   valid UTF-8 is taken as Shift-JIS, and the split steps over whole characters, since the second
   byte of a Shift-JIS character can equal a backslash. The results are byte offsets and lengths
   into the caller's string, not copies. The macro must come before the system headers to make
   their POSIX declarations available. */
#define _POSIX_C_SOURCE 200809L

#include "file_name.h"

#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int is_sjis_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

/* Plain ASCII and empty text count as UTF-8. */
int launch_is_utf8(const char* text) {
    const unsigned char* s = (const unsigned char*)text;
    while (*s) {
        unsigned char c = *s;
        size_t extra;
        unsigned int min;
        if (c < 0x80) {
            ++s;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, min = 0x10000;
        } else {
            return 0;
        }
        /* The mask keeps the payload bits of the lead byte: E3 81 82 starts with 3 and grows
           through 0xC1 to 0x3042. */
        unsigned int code = c & (0x3F >> extra);
        for (size_t i = 1; i <= extra; ++i) {
            /* The terminator fails this test too, so a sequence cut short is not read past the
               end. */
            if ((s[i] & 0xC0) != 0x80)
                return 0;
            code = (code << 6) | (s[i] & 0x3F);
        }
        /* Refuses overlong forms, surrogates and codes beyond the Unicode range. */
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        s += extra + 1;
    }
    return 1;
}

/* Length of the character that starts at `s` (at most `left` bytes). */
static size_t char_length(const unsigned char* s, size_t left, int sjis) {
    /* A lead byte with nothing after it counts as one byte, which keeps the step within the text. */
    if (sjis)
        return (is_sjis_lead(*s) && left > 1) ? 2 : 1;
    size_t n = 1;
    while (n < left && (s[n] & 0xC0) == 0x80)
        ++n;
    return n;
}

/* The longest prefix of at most LAUNCH_PART_MAX bytes that ends on a character boundary. */
static size_t cut_length(const unsigned char* s, size_t length, int sjis) {
    size_t n = 0;
    while (n < length) {
        size_t step = char_length(s + n, length - n, sjis);
        if (n + step > LAUNCH_PART_MAX)
            break;
        n += step;
    }
    return n;
}

LaunchFileParts launch_split_file_name(const char* path) {
    const unsigned char* s = (const unsigned char*)path;
    size_t length = strlen(path);
    int sjis = !launch_is_utf8(path);
    size_t name_start = 0;
    /* Setting bit 0x20 folds the letter's case; C:game.exe has its name start at 2. */
    if (length >= 2 && s[1] == ':' && ((s[0] | 0x20) >= 'a' && (s[0] | 0x20) <= 'z'))
        name_start = 2;
    size_t dot = (size_t)-1;
    for (size_t i = name_start; i < length;) {
        size_t step = char_length(s + i, length - i, sjis);
        if (step == 1 && (s[i] == '/' || s[i] == '\\')) {
            name_start = i + 1;
            /* Forgets a dot found in a directory name: a.b/c has the name c and no extension.
               Within the name the last dot wins, so a.tar.gz splits into a.tar and .gz. */
            dot = (size_t)-1;
        } else if (step == 1 && s[i] == '.') {
            dot = i;
        }
        i += step;
    }
    size_t ext_start = dot == (size_t)-1 ? length : dot;
    LaunchFileParts parts;
    parts.name_start = name_start;
    /* Cutting may leave a gap between the end of the name and ext_start. */
    parts.name_length = cut_length(s + name_start, ext_start - name_start, sjis);
    parts.ext_start = ext_start;
    parts.ext_length = cut_length(s + ext_start, length - ext_start, sjis);
    return parts;
}

int launch_equal_ascii_nocase(const char* a, size_t a_length, const char* b) {
    size_t b_length = strlen(b);
    if (a_length != b_length)
        return 0;
    for (size_t i = 0; i < a_length; ++i) {
        unsigned char x = (unsigned char)a[i], y = (unsigned char)b[i];
        if (x >= 'A' && x <= 'Z')
            x = (unsigned char)(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = (unsigned char)(y + 32);
        if (x != y)
            return 0;
    }
    return 1;
}

int launch_is_program(const char* path, const char* ext, size_t ext_length) {
    /* These extensions are accepted without looking at the file; anything else must be a regular
       file that may be executed, which rules out directories. */
    if (launch_equal_ascii_nocase(ext, ext_length, ".com") ||
        launch_equal_ascii_nocase(ext, ext_length, ".exe") ||
        launch_equal_ascii_nocase(ext, ext_length, ".desktop"))
        return 1;
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode) && access(path, X_OK) == 0;
}
