// Layout rules of the readme and about texts: they are drawn for a
// fixed-pitch view, so a single stray blank or a miscounted cell breaks them.

#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Copies of the two texts. They are defined before kBothTexts, which holds references to them, so
// they are constructed first within this file.
const std::string kReadme = kReadmeText;
const std::string kAbout = kAboutText;

// Splits at every line feed and keeps the piece after the last one, so "a\nb\n" gives "a", "b" and
// "". A text without a final line feed still yields its last line.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// Readme lines, 1-based as in the view: ReadmeLine(1) is the ruler.
const std::vector<std::string>& ReadmeLines()
{
    // Built once. Dropping the last element relies on the readme ending in a line feed, which
    // Readme.EndsEveryLineWithLineFeed checks separately.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> all = Split(kReadme);
        all.pop_back();  // the text after the final line feed, empty
        return all;
    }();
    return lines;
}

const std::string& ReadmeLine(int number)
{
    // at() throws for a number past the end, and 0 wraps to a huge index and throws too, so a bad
    // number fails the test instead of reading out of range.
    return ReadmeLines().at(number - 1);
}

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

// Searching again from at + 1 counts overlapping matches: "aaa" holds "aa" twice.
std::size_t CountOf(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + 1))
        ++count;
    return count;
}

// A cell is centred when its text sits between blanks whose counts differ by
// at most one; with an odd blank it must stand on the right.
::testing::AssertionResult CentredOddBlankRight(const std::string& cell)
{
    // An all-blank cell passes.
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string::npos)
        return ::testing::AssertionSuccess();
    const std::size_t lead = first;
    // Blanks after the last non-blank. In a 30-wide cell a 7-character text leaves 23 blanks: 11
    // left and 12 right passes, while 12 left and 11 right fails.
    const std::size_t trail = cell.size() - 1 - cell.find_last_not_of(' ');
    if (trail == lead || trail == lead + 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << cell << "\": " << lead << " blanks left, " << trail << " right";
}

// Holds a reference, so the strings it names must outlive kBothTexts; both are file-scope objects.
struct NamedText {
    const char* name;
    const std::string& text;
};

const NamedText kBothTexts[] = {{"readme", kReadme}, {"about", kAbout}};

TEST(Texts, PrintableAsciiAndBareLineFeeds)
{
    for (const NamedText& t : kBothTexts) {
        for (std::size_t i = 0; i < t.text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(t.text[i]);
            // Only printable ASCII and line feeds are allowed, so tabs and carriage returns cannot
            // shift columns in the fixed-pitch view.
            EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E))
                << t.name << ": character " << int(c) << " at offset " << i;
        }
        // Split keeps the empty piece after a final line feed, and that piece passes the blank-end
        // check.
        const std::vector<std::string> lines = Split(t.text);
        for (std::size_t n = 0; n < lines.size(); ++n)
            EXPECT_TRUE(lines[n].empty() || lines[n].back() != ' ')
                << t.name << " line " << n + 1 << " ends in a blank: \"" << lines[n] << "\"";
    }
}

TEST(Texts, VersionNumberOnlyWhereItBelongs)
{
    // CountOf matches anywhere, not only whole words, so the version string may appear nowhere
    // else in either text.
    EXPECT_EQ(CountOf(kReadme, "1.6"), 1u);
    EXPECT_EQ(ReadmeLine(4).rfind("version 1.6", 0), 0u) << ReadmeLine(4);
    EXPECT_EQ(CountOf(kAbout, "1.6"), 1u);
    EXPECT_EQ(kAbout.rfind("Vellumar v1.6 ", 0), 0u);
}

TEST(Readme, EndsEveryLineWithLineFeed)
{
    ASSERT_FALSE(kReadme.empty());
    EXPECT_EQ(kReadme.back(), '\n');
    // Three line feeds in a row make two empty lines; a single empty line is allowed.
    EXPECT_EQ(kReadme.find("\n\n\n"), std::string::npos) << "two empty lines in a row";
}

TEST(Readme, RulerIsFirstAndWidestLine)
{
    // 8 dashes, the 54-character label and 9 dashes inside the angle brackets make 1 + 8 + 54 + 9
    // + 1 = 73 characters.
    const std::string ruler = "<" + Repeat('-', 8) + "| MINIMUM WINDOW WIDTH TO VIEW README FILE CORRECTLY |"
                              + Repeat('-', 9) + ">";
    EXPECT_EQ(ruler.size(), 73u);
    EXPECT_EQ(ReadmeLine(1), ruler);
    // Every later line must be strictly shorter, so a window as wide as the ruler shows the whole
    // readme.
    for (std::size_t n = 1; n < ReadmeLines().size(); ++n)
        EXPECT_LT(ReadmeLines()[n].size(), ruler.size()) << "line " << n + 1;
    EXPECT_EQ(ReadmeLine(2), "");
    EXPECT_EQ(ReadmeLine(13), "");
}

TEST(Readme, BannerLineWidths)
{
    const std::size_t widths[] = {54, 53, 52, 51, 51, 52, 52, 52, 53, 37};
    for (int n = 3; n <= 12; ++n) {
        const std::string& line = ReadmeLine(n);
        EXPECT_EQ(line.size(), widths[n - 3]) << "line " << n << ": " << line;
        EXPECT_EQ(line.back(), '#') << "line " << n;
        if (n > 4) {
            EXPECT_EQ(line[line.find_first_not_of(' ')], '#') << "line " << n;
        }
    }
    EXPECT_EQ(ReadmeLine(3).rfind("VMR 2026 ", 0), 0u);
    EXPECT_EQ(ReadmeLine(4).rfind("version 1.6 ", 0), 0u);
}

TEST(Readme, BannerNameUnderlinedAndReferenceInBottomLine)
{
    int nameLine = 0;
    for (int n = 3; n <= 12 && nameLine == 0; ++n)
        if (ReadmeLine(n).find("Vellumar") != std::string::npos)
            nameLine = n;
    ASSERT_NE(nameLine, 0) << "no product name in the banner";
    ASSERT_LT(nameLine, 12);
    const std::size_t column = ReadmeLine(nameLine).find("Vellumar");
    const std::string& under = ReadmeLine(nameLine + 1);
    // Exactly eight '=' under the eight letters, with no '=' on either side of them.
    EXPECT_EQ(under.substr(column, 8), Repeat('=', 8));
    EXPECT_NE(under[column - 1], '=');
    EXPECT_NE(under[column + 8], '=');

    // The bottom of the body: blanks, then "#" with the reference in it.
    std::string bottom = ReadmeLine(12);
    const std::size_t reference = bottom.find("Matthew#4:19");
    ASSERT_NE(reference, std::string::npos);
    // 12 is the length of the reference text; once it and the leading blanks are gone, only '#'
    // may remain.
    bottom.erase(reference, 12);
    bottom.erase(0, bottom.find_first_not_of(' '));
    EXPECT_EQ(bottom, Repeat('#', bottom.size()));
    EXPECT_GT(reference, ReadmeLine(12).find('#')) << "the reference sits inside the '#' row";
}

TEST(Readme, TwoColumnBox)
{
    // 1 + 38 + 1 + 30 + 1 = 71 columns: a 38-wide left cell and a 30-wide right cell.
    const std::string border = "+" + Repeat('-', 38) + "+" + Repeat('-', 30) + "+";
    EXPECT_EQ(ReadmeLine(14), border);
    EXPECT_EQ(ReadmeLine(27), border);

    const char* const leftTexts[12] = {
        "USAGE:",
        "Vellumar is very simple to use:",
        "",
        "1) Select a Bible book from the left",
        "choice box on the toolbar.",
        "2) Select a chapter from the right",
        "choice box on the toolbar.",
        "3) Click on the GO button to view the",
        "selected chapter.",
        "",
        "Right-click on the displayed text for",
        "\"Select All\" and \"Copy\" options.",
    };
    // Right-column cells whose wording is fixed; nullptr: any centred text.
    const char* const rightTexts[12] = {
        nullptr, "Vellumar", "MIT License", nullptr, nullptr, nullptr,
        nullptr, nullptr, "", nullptr, "the Vellumar project", "vellumar@example.org",
    };
    for (int row = 0; row < 12; ++row) {
        const int n = 15 + row;
        const std::string& line = ReadmeLine(n);
        ASSERT_EQ(line.size(), 71u) << "line " << n;
        EXPECT_EQ(line[0], '|');
        EXPECT_EQ(line[39], '|') << "line " << n;
        EXPECT_EQ(line[70], '|');
        const std::string left = line.substr(1, 38);
        const std::string right = line.substr(40, 30);

        const std::string leftText = leftTexts[row];
        // Left cells hold one blank and the text, padded to 38. A 37-character text such as the
        // GO-button line fills the cell exactly.
        const std::string leftCell = leftText.empty() ? Repeat(' ', 38)
                                                      : " " + leftText + Repeat(' ', 37 - leftText.size());
        EXPECT_EQ(left, leftCell) << "line " << n;

        // The heading cell is left-aligned, unlike the rest of the right column, so it skips the
        // centring check.
        if (row == 0) {
            EXPECT_EQ(right, " LICENCE:" + Repeat(' ', 21));
            continue;
        }
        EXPECT_TRUE(CentredOddBlankRight(right)) << "line " << n;
        if (rightTexts[row] != nullptr) {
            const std::size_t first = right.find_first_not_of(' ');
            // Trimmed text. An all-blank cell gives "", which is what the empty entry for row 8
            // requires.
            const std::string text = first == std::string::npos
                                         ? ""
                                         : right.substr(first, right.find_last_not_of(' ') - first + 1);
            EXPECT_EQ(text, rightTexts[row]) << "line " << n;
        }
    }
    // The fourth right-hand cell is 28 '=' with one blank on each side.
    EXPECT_EQ(ReadmeLine(18).substr(40, 30), " " + Repeat('=', 28) + " ");
    // The four-line statement: nothing cut off, no cell left empty.
    for (int n = 19; n <= 22; ++n)
        EXPECT_NE(ReadmeLine(n).substr(40, 30), Repeat(' ', 30)) << "line " << n;
}

TEST(Readme, FullWidthRowsBelowTheBox)
{
    // Each row is 71 wide; in the second row, 17 and 23 blanks of padding frame a 29-character
    // text.
    const std::string rows[4] = {
        "| Copy and paste the line below to your browser to find out more...   |",
        "|" + Repeat(' ', 17) + "https://vellumar.example.org/" + Repeat(' ', 23) + "|",
        "|" + Repeat('-', 69) + "|",
        "| The file header preceding the Bible text is included in full below: |",
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].size(), 71u);
        EXPECT_EQ(ReadmeLine(28 + i), rows[i]);
    }
}

TEST(Readme, HeaderFrameRunsToTheEnd)
{
    const std::vector<std::string>& lines = ReadmeLines();
    // 34 lines guarantee the top row of hashes at index 31, the bottom row at the end and at least
    // one framed line between them, so inner.front() below has an element.
    ASSERT_GE(lines.size(), 34u);
    const std::string hashes = Repeat('#', 71);
    EXPECT_EQ(lines[31], hashes);
    EXPECT_EQ(lines.back(), hashes);
    std::vector<std::string> inner;
    // i + 1 < size stops before the closing row of hashes.
    for (std::size_t i = 32; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        ASSERT_EQ(line.size(), 71u) << "line " << i + 1;
        EXPECT_EQ(line.front(), '#') << "line " << i + 1;
        EXPECT_EQ(line.back(), '#') << "line " << i + 1;
        const std::string cell = line.substr(1, 69);
        EXPECT_TRUE(CentredOddBlankRight(cell)) << "line " << i + 1;
        const std::size_t first = cell.find_first_not_of(' ');
        // Trimmed content of each framed line, with blank lines as "", kept in order for matching
        // the legend below.
        inner.push_back(first == std::string::npos
                            ? ""
                            : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    // The legend of the source text asks to be carried whole, line for line.
    const char* const legend[] = {
        "Bible Retrieval System",
        "Chip Chapin, Hewlett Packard Company",
        "Initial release, September 5, 1989",
        "Last Updated: April 26, 1993",
        "",
        "This file is provided for unrestricted use provided that this",
        "legend is included on all tape media and as a part of the",
        "software program in whole or part.  Users may copy, modify or",
        "distribute this file at will.",
        "-- Chip Chapin, September 4, 1989",
    };
    // The first framed line must be the legend's title. The rest of the legend is matched as one
    // consecutive run, starting at the first line equal to its second entry, so other lines may
    // sit between the title and that run.
    EXPECT_EQ(inner.front(), legend[0]);
    auto at = std::find(inner.begin(), inner.end(), legend[1]);
    ASSERT_NE(at, inner.end());
    for (std::size_t i = 1; i < std::size(legend); ++i, ++at) {
        // Checked before each dereference, so a legend cut short at the bottom of the frame fails
        // instead of reading past the end of inner.
        ASSERT_NE(at, inner.end());
        EXPECT_EQ(*at, legend[i]);
    }
    EXPECT_NE(std::find(inner.begin(), inner.end(), "the first of Great Britain."), inner.end())
        << "the text's public-domain statement";
}

TEST(About, TenLinesWithoutFinalLineFeed)
{
    ASSERT_FALSE(kAbout.empty());
    EXPECT_NE(kAbout.back(), '\n');
    // Nine line feeds and none at the end make exactly ten lines.
    EXPECT_EQ(std::count(kAbout.begin(), kAbout.end(), '\n'), 9);
}

TEST(About, LinesAndWidths)
{
    const std::vector<std::string> lines = Split(kAbout);
    ASSERT_EQ(lines.size(), 10u);
    struct Fixed {
        int number;
        const char* text;
    };
    const Fixed fixed[] = {
        {3, "Vellumar (VMR) is a simple application for"},
        {4, " viewing the Holy Bible (King James Version)."},
        {5, ""},
        {6, "VMR contains the complete Bible text (over 4.5Mb)"},
        {8, ""},
        {10, "by the Vellumar project."},
    };
    // Line numbers are 1-based, hence f.number - 1.
    for (const Fixed& f : fixed)
        EXPECT_EQ(lines[f.number - 1], f.text) << "line " << f.number;

    struct Width {
        int number;
        std::size_t width;
    };
    const Width widths[] = {{1, 33}, {2, 33}, {7, 49}, {9, 52}};
    for (const Width& w : widths)
        EXPECT_EQ(lines[w.number - 1].size(), w.width) << "line " << w.number << ": " << lines[w.number - 1];

    EXPECT_EQ(lines[1], Repeat('=', lines[0].size()));
    EXPECT_EQ(lines[6].rfind(" ", 0), 0u);
    EXPECT_NE(lines[6][1], ' ');
    const std::string floppy = "from a single 1.44Mb floppy!";
    EXPECT_EQ(lines[6].substr(lines[6].size() - floppy.size()), floppy);
    EXPECT_EQ(lines[8].rfind("VMR ", 0), 0u);
    EXPECT_NE(lines[8].find("wxWindows"), std::string::npos);
    EXPECT_EQ(lines[8].back(), ',');
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (n != 8) {
            EXPECT_LT(lines[n].size(), lines[8].size()) << "line " << n + 1 << " is as wide as the credit";
        }
}

}  // namespace
