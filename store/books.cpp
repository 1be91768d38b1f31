/*
 * Holds the book names and the chapter index, and ChapterCount reads a book's chapter count as the
 * gap between neighbouring entries of g_bookFirstChapter, which is why that table has one entry
 * past the last book.
 */
#include "books.h"

const char* const g_bookNameTexts[kBookCount] = {
    "Genesis",       "Exodus",          "Leviticus",       "Numbers",
    "Deuteronomy",   "Joshua",          "Judges",          "Ruth",
    "1 Samuel",      "2 Samuel",        "1 Kings",         "2 Kings",
    "1 Chronicles",  "2 Chronicles",    "Ezra",            "Nehemiah",
    "Esther",        "Job",             "Psalms",          "Proverbs",
    "Ecclesiastes",  "Song of Solomon", "Isaiah",          "Jeremiah",
    "Lamentations",  "Ezekiel",         "Daniel",          "Hosea",
    "Joel",          "Amos",            "Obadiah",         "Jonah",
    "Micah",         "Nahum",           "Habakkuk",        "Zephaniah",
    "Haggai",        "Zechariah",       "Malachi",         "Matthew",
    "Mark",          "Luke",            "John",            "Acts",
    "Romans",        "1 Corinthians",   "2 Corinthians",   "Galatians",
    "Ephesians",     "Philippians",     "Colossians",      "1 Thessalonians",
    "2 Thessalonians", "1 Timothy",     "2 Timothy",       "Titus",
    "Philemon",      "Hebrews",         "James",           "1 Peter",
    "2 Peter",       "1 John",          "2 John",          "3 John",
    "Jude",          "Revelation",
};

// Entries rise strictly from 1, and the last, 1190, is kChapterTotal + 1 and closes Revelation's
// range 1168..1189, so ChapterCount(65) = 1190 - 1168 = 22.
const std::uint16_t g_bookFirstChapter[kBookCount + 1] = {
    1,    51,   91,   118,  154,  188,  212,  233,  237,  268,  292,  314,
    339,  368,  404,  414,  427,  437,  479,  629,  660,  672,  680,  746,
    798,  803,  851,  863,  877,  880,  889,  890,  894,  901,  904,  907,
    910,  912,  926,  930,  958,  974,  998,  1019, 1047, 1063, 1079, 1092,
    1098, 1104, 1108, 1112, 1117, 1120, 1126, 1130, 1133, 1134, 1147, 1152,
    1157, 1160, 1165, 1166, 1167, 1168, 1190,
};

std::uint16_t ChapterCount(int book)
{
    // This also guards the read of book + 1, which for book 65 lands on the closing entry 66.
    if (book < 0 || book >= kBookCount)
        return 0;
    // Genesis gives 51 - 1 = 50, Exodus 91 - 51 = 40.
    return static_cast<std::uint16_t>(g_bookFirstChapter[book + 1] -
                                      g_bookFirstChapter[book]);
}
