/* Splitting a dropped file's path, and the tests that decide whether it names a program. */
#ifndef LAUNCH_FILE_NAME_H
#define LAUNCH_FILE_NAME_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LAUNCH_PART_MAX 255

/* Byte ranges of a path's file name and extension. The extension begins at the last '.' after
 * the last '/' or '\\' (it is empty when there is none); the name lies between that separator
 * (or a drive "X:", or the start) and the extension. A path that is not UTF-8 is read as
 * Shift-JIS, whose second bytes are never taken for a separator or a dot. Each part is cut to
 * LAUNCH_PART_MAX bytes without splitting a character. */
typedef struct LaunchFileParts {
    size_t name_start, name_length;
    size_t ext_start, ext_length;
} LaunchFileParts;

LaunchFileParts launch_split_file_name(const char* path);

int launch_is_utf8(const char* text);

/* Compares without regard to the case of ASCII letters. */
int launch_equal_ascii_nocase(const char* a, size_t a_length, const char* b);

/* Whether a dropped file is a program here: an executable regular file, a desktop entry, or a
 * name ending in .com or .exe. */
int launch_is_program(const char* path, const char* ext, size_t ext_length);

#ifdef __cplusplus
}
#endif

#endif
