/*
 * Checks the built-in book tables against chosen rows and against their own shape. Books map to
 * their 1-based first running chapter and chapters to their 1-based first running verse. Each
 * table ends in a sentinel entry, so a book's chapter count and a chapter's verse count are
 * differences of neighbouring entries.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "books.h"

namespace {

// One expected row: the 0-based book index, its name, its chapter and verse counts, and its first
// chapter and first verse in 1-based running numbering.
struct BookRow {
    int book;
    const char* name;
    int chapters;
    int verses;
    int firstChapter;
    int firstVerse;
};

// The book's first chapter is 1-based, so minus one it indexes g_chapterFirstVerse; for Exodus,
// chapter 51 reads entry 50, which must be verse 1534.
int FirstVerseOfBook(int book) { return g_chapterFirstVerse[g_bookFirstChapter[book] - 1]; }

// Rows of the book table that mark its shape: the ends, the single-chapter
// books, the largest, the longest names.
const BookRow kRows[] = {
    {0, "Genesis", 50, 1533, 1, 1},
    {1, "Exodus", 40, 1213, 51, 1534},
    {8, "1 Samuel", 31, 810, 237, 7214},
    {13, "2 Chronicles", 36, 822, 368, 11196},
    {17, "Job", 42, 1070, 437, 12871},
    {18, "Psalms", 150, 2461, 479, 13941},
    {21, "Song of Solomon", 8, 117, 672, 17539},
    {30, "Obadiah", 1, 21, 889, 22512},
    {51, "1 Thessalonians", 5, 89, 1112, 29562},
    {56, "Philemon", 1, 25, 1133, 29940},
    {62, "2 John", 1, 13, 1165, 30647},
    {63, "3 John", 1, 14, 1166, 30660},
    {64, "Jude", 1, 25, 1167, 30674},
    {65, "Revelation", 22, 404, 1168, 30699},
};

TEST(Books, TableRows)
{
    for (const BookRow& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(g_bookNameTexts[row.book], row.name);
        EXPECT_EQ(ChapterCount(row.book), row.chapters);
        EXPECT_EQ(g_bookFirstChapter[row.book], row.firstChapter);
        EXPECT_EQ(FirstVerseOfBook(row.book), row.firstVerse);
        // The last book has no next book, so its count runs to the sentinel; Revelation gives the
        // sentinel minus 30699, which must be 404.
        const int nextFirstVerse =
            row.book + 1 < kBookCount ? FirstVerseOfBook(row.book + 1) : g_chapterFirstVerse[kChapterTotal];
        EXPECT_EQ(nextFirstVerse - row.firstVerse, row.verses);
    }
}

TEST(Books, TablesAreStrictlyIncreasingWithSentinels)
{
    EXPECT_EQ(g_bookFirstChapter[0], 1);
    EXPECT_EQ(g_bookFirstChapter[kBookCount], kChapterTotal + 1);
    EXPECT_EQ(g_chapterFirstVerse[0], 1);
    EXPECT_EQ(g_chapterFirstVerse[kChapterTotal], kVerseTotal + 1);
    int chapters = 0;
    for (int b = 0; b < kBookCount; ++b) {
        EXPECT_GE(ChapterCount(b), 1) << b;
        chapters += ChapterCount(b);
    }
    EXPECT_EQ(chapters, kChapterTotal);
    for (int k = 0; k < kChapterTotal; ++k)
        EXPECT_GE(g_chapterFirstVerse[k + 1] - g_chapterFirstVerse[k], 2) << "chapter " << k + 1;
}

TEST(Books, VersificationRows)
{
    // {book, chapter, verses}: rows that mark the standard versification.
    const int rows[][3] = {
        {0, 1, 31},   {18, 117, 2}, {18, 119, 176}, {65, 22, 21}, {28, 1, 20},
        {28, 2, 32},  {28, 3, 21},  {38, 1, 14},    {38, 2, 17},  {38, 3, 18},
        {38, 4, 6},   {44, 16, 27}, {46, 13, 14},   {65, 12, 17}, {63, 1, 14},
    };
    for (const auto& row : rows) {
        // The row's 1-based running chapter, so its verses are entry k minus entry k - 1; Genesis
        // 1 gives k = 1 and reads entries 1 and 0.
        const int k = g_bookFirstChapter[row[0]] + row[1] - 1;
        EXPECT_EQ(g_chapterFirstVerse[k] - g_chapterFirstVerse[k - 1], row[2])
            << g_bookNameTexts[row[0]] << " " << row[1];
    }
}

TEST(Books, NamesAreLettersBlanksAndALeadingDigit)
{
    for (int b = 0; b < kBookCount; ++b) {
        const char* name = g_bookNameTexts[b];
        const std::size_t len = std::strlen(name);
        EXPECT_GE(len, 3u);
        EXPECT_LE(len, 15u);
        for (std::size_t i = 0; i < len; ++i) {
            const char c = name[i];
            // A digit from 1 to 3 passes only as the first character and only with a blank behind
            // it, as in "2 John"; a digit anywhere else fails.
            const bool leadingDigit = i == 0 && c >= '1' && c <= '3' && name[1] == ' ';
            EXPECT_TRUE(leadingDigit || c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                << name;
        }
    }
}

TEST(Books, ChapterCountOutsideTheBooksIsZero)
{
    // Indexes below 0 or at and past 66 must give no chapters, including values far out of range.
    for (int book : {-1, 66, 67, -100000, 1 << 30})
        EXPECT_EQ(ChapterCount(book), 0) << book;
}

} // namespace
