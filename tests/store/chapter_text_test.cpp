/*
 * Compares ChapterText with the same chapter built straight from the source verses, one "c:v text"
 * line ending in a line feed for each verse. Chosen chapters check the first and last prefixes and
 * the edges of the tables. Then every chapter is compared, and arguments outside the books or
 * chapters must give an empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "books.h"
#include "chapter_text.h"
#include "source_text.h"

namespace {

// Splits at line feeds; a text whose last character is not a line feed is reported, and its
// unfinished tail is left out of the result.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text does not end in a line feed";
    return lines;
}

// The chapter as the source text gives it, in the viewer's line form.
std::string ExpectedChapter(int book, int chapterIndex)
{
    const int first = RunningVerse(book, chapterIndex + 1, 1);
    // This chapter's 1-based running number; as an index into g_chapterFirstVerse it gives the
    // first verse of the next chapter, where the loop stops. Genesis 1 gives k = 1.
    const int k = g_bookFirstChapter[book] + chapterIndex;
    std::string text;
    // SourceVerses is 0-based, hence v - 1; the verse number in the prefix counts from 1 within
    // the chapter.
    for (int v = first; v < g_chapterFirstVerse[k]; ++v)
        text += std::to_string(chapterIndex + 1) + ":" + std::to_string(v - first + 1) + " " +
                SourceVerses()[v - 1].text + "\n";
    return text;
}

struct ChapterRow {
    int book;
    int chapterIndex;
    std::size_t lines;
};

TEST(ChapterText, TellingChapters)
{
    const ChapterRow rows[] = {
        {0, 0, 31},    // Genesis 1
        {1, 0, 22},    // Exodus 1: prefixes restart at 1:1
        {18, 116, 2},  // Psalms 117, the shortest
        {18, 118, 176},// Psalms 119, the longest
        {30, 0, 21},   // Obadiah, a single chapter
        {65, 21, 21},  // Revelation 22, ends on the sentinel
    };
    for (const ChapterRow& row : rows) {
        SCOPED_TRACE(std::string(g_bookNameTexts[row.book]) + " " + std::to_string(row.chapterIndex + 1));
        const std::string text = ChapterText(row.book, row.chapterIndex).ToStdString();
        EXPECT_EQ(text, ExpectedChapter(row.book, row.chapterIndex));
        const std::vector<std::string> lines = Lines(text);
        ASSERT_EQ(lines.size(), row.lines);
        const std::string chapter = std::to_string(row.chapterIndex + 1) + ":";
        // rfind from position 0 can only match at the start, so these two lines test prefixes:
        // "22:1 " first and "22:21 " last for Revelation 22.
        EXPECT_EQ(lines.front().rfind(chapter + "1 ", 0), 0u);
        EXPECT_EQ(lines.back().rfind(chapter + std::to_string(row.lines) + " ", 0), 0u);
    }
}

TEST(ChapterText, EveryChapterMatchesTheSource)
{
    int lines = 0;
    for (int b = 0; b < kBookCount; ++b)
        for (int c = 0; c < ChapterCount(b); ++c) {
            const std::string text = ChapterText(b, c).ToStdString();
            ASSERT_EQ(text, ExpectedChapter(b, c)) << g_bookNameTexts[b] << " " << c + 1;
            lines += static_cast<int>(Lines(text).size());
        }
    // The line total must equal the verse total, so no verse is left out or repeated across
    // chapters.
    EXPECT_EQ(lines, kVerseTotal);
}

TEST(ChapterText, SharedRecordsGiveTheSameTextUnderTheirOwnPrefixes)
{
    // Numbers 7:15 and 7:21 share a record.
    const std::vector<std::string> lines = Lines(ChapterText(3, 6).ToStdString());
    ASSERT_GE(lines.size(), 21u);
    EXPECT_EQ(lines[14].substr(0, 5), "7:15 ");
    EXPECT_EQ(lines[20].substr(0, 5), "7:21 ");
    EXPECT_EQ(lines[14].substr(5), lines[20].substr(5));
}

TEST(ChapterText, PrefixDigitsStayDigits)
{
    // Digits are word symbols inside a record; in a prefix they must stay as
    // they are, in chapters with one, two and three digits.
    for (const ChapterRow& row : {ChapterRow{18, 9, 0}, ChapterRow{18, 100, 0}, ChapterRow{18, 149, 0}}) {
        const std::string text = ChapterText(row.book, row.chapterIndex).ToStdString();
        const std::string prefix = std::to_string(row.chapterIndex + 1) + ":1 ";
        EXPECT_EQ(text.compare(0, prefix.size(), prefix), 0) << prefix;
        // The search starts at the first blank, behind the prefix, so these characters may appear
        // only in the prefix.
        for (const std::string& line : Lines(text))
            EXPECT_EQ(line.find_first_of("0123456789@#+", line.find(' ')), std::string::npos) << line;
    }
}

TEST(ChapterText, OutsideItsPreconditionsIsEmpty)
{
    // Each pair lies out of range: a book below 0 or past the last, or a chapter index below 0 or
    // equal to the book's count (Genesis 50, Obadiah 1, Psalms 150, Revelation 22).
    const int cases[][2] = {{-1, 0}, {66, 0}, {0, -1}, {0, 50}, {30, 1}, {18, 150}, {65, 22}};
    for (const auto& c : cases)
        EXPECT_TRUE(ChapterText(c[0], c[1]).empty()) << c[0] << "," << c[1];
}

} // namespace
