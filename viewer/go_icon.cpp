/*
 * Holds the Go tool's picture as XPM text, which the frame's toolbar turns into a bitmap.
 */
#include "go_icon.h"

// XPM order: a header giving width, height, colour count and characters per pixel, then one line
// per colour, then one string per pixel row.
const char* const g_goIconXpm[] = {
    "16 15 2 1",
    "a c Black",
    "b c #C0C0C0",
    "bbbbbbbbbbbbbbbb",
    "bbaaaabbbbaaaabb",
    "babbbbabbabbbbab",
    "babbbbbbbabbbbab",
    "babbbbbbbabbbbab",
    "babbaaabbabbbbab",
    "babbbbabbabbbbab",
    "babbbbabbabbbbab",
    "babbbaabbabbbbab",
    "bbaaababbbaaaabb",
    "bbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbb",
};
