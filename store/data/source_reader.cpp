/*
 * Checks the one-verse-a-line source against the book tables while collecting it. ReadSourceText
 * feeds each line to a Reader, whose Line splits off the reference and passes book, chapter, verse
 * and text through checks that carry the running position. Finish then checks the last book and
 * the totals and closes the chapter table. The first fault stops the read and leaves one message
 * naming its line.
 */
#include "source_reader.h"

#include <cstdio>

#include "../books.h"
#include "../verse_code.h"

namespace {

// Verses of each book in the standard versification.
const std::uint16_t kBookVerses[kBookCount] = {
    1533, 1213, 859,  1288, 959,  658,  618,  85,   810,  695,  816,  719,
    942,  822,  280,  406,  167,  1070, 2461, 915,  222,  117,  1292, 1364,
    154,  1273, 357,  197,  73,   146,  21,   48,   105,  47,   56,   53,
    38,   211,  55,   1071, 678,  1151, 879,  1007, 433,  437,  257,  149,
    155,  104,  95,   89,   47,   113,  83,   46,   25,   303,  108,  105,
    61,   105,  13,   14,   25,   404,
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Describe(unsigned char c)
{
    char buf[32];
    if (c >= 0x20 && c < 0x7F)
        std::snprintf(buf, sizeof buf, "'%c' (0x%02X)", c, c);
    else
        std::snprintf(buf, sizeof buf, "byte 0x%02X", c);
    return buf;
}

// Parses a decimal number of at most five digits without a leading zero.
bool ParseNumber(const std::string& s, std::size_t& pos, unsigned& value)
{
    const std::size_t start = pos;
    value = 0;
    // The five-digit cap keeps value below 100000, and a sixth digit is left unread so the
    // caller's check on the next character fails.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 5)
        value = value * 10 + static_cast<unsigned>(s[pos++] - '0');
    // Fails on no digits and on a leading zero, which also rules out 0 itself; pos has moved
    // either way.
    return pos > start && s[start] != '0';
}

class Reader {
public:
    Reader(const std::string& name, SourceText& out) : name_(name), out_(out) {}

    bool Line(const std::string& line, unsigned lineNumber)
    {
        lineNumber_ = lineNumber;
        // The reference: the book name (no colon in any), a blank, the
        // chapter, ':', the verse, one blank, then the text.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            return Fail("no \"<book> <chapter>:<verse> \" reference at the start of the line");
        // Book names hold no colon, so the first colon separates chapter and verse and the last
        // blank before it ends the name: for "1 Samuel 3:10 Text" the colon is at 10, the blank at
        // 8, the name "1 Samuel".
        std::size_t blank = line.rfind(' ', colon);
        if (blank == std::string::npos || blank == 0)
            return Fail("no book name in front of the chapter number");
        const std::string bookName = line.substr(0, blank);
        std::size_t pos = blank + 1;
        unsigned chapter = 0, verse = 0;
        // pos != colon rejects anything between the chapter digits and the colon, such as a sixth
        // digit.
        if (!ParseNumber(line, pos, chapter) || pos != colon)
            return Fail("the chapter number is not a plain decimal number");
        ++pos;
        if (!ParseNumber(line, pos, verse))
            return Fail("the verse number is not a plain decimal number");
        if (pos >= line.size() || line[pos] != ' ')
            return Fail("no blank between the verse number and the verse text");
        const std::string text = line.substr(pos + 1);

        // The order matters: Book resets chapter_ before Chapter compares with it, and Chapter
        // resets verse_ before Verse does; the verse is stored only when every check passes.
        if (!Book(bookName) || !Chapter(chapter) || !Verse(verse) || !Text(text))
            return false;
        out_.verses.push_back(text);
        return true;
    }

    bool Finish()
    {
        if (book_ < 0)
            return Fail("the source text holds no verse");
        if (!EndBook())
            return false;
        // EndBook has already checked the last book itself, so this catches a source that stops at
        // an earlier book.
        if (book_ != kBookCount - 1)
            return Fail("the source text ends after " + Quoted(g_bookNameTexts[book_]) +
                        "; it must run to " + Quoted(g_bookNameTexts[kBookCount - 1]));
        if (out_.verses.size() != static_cast<std::size_t>(kVerseTotal) ||
            out_.chapterFirstVerse.size() != static_cast<std::size_t>(kChapterTotal))
            return Fail("the source text has " + std::to_string(out_.chapterFirstVerse.size()) +
                        " chapters and " + std::to_string(out_.verses.size()) +
                        " verses; the book table has " + std::to_string(kChapterTotal) +
                        " and " + std::to_string(kVerseTotal));
        // The closing entry is pushed only after the count check, giving 1190 entries that end in
        // 31103.
        out_.chapterFirstVerse.push_back(static_cast<std::uint16_t>(kVerseTotal + 1));
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    bool Book(const std::string& bookName)
    {
        if (book_ >= 0 && bookName == g_bookNameTexts[book_])
            return true;
        if (book_ + 1 >= kBookCount)
            return Fail("book " + Quoted(bookName) + " after the last book " +
                        Quoted(g_bookNameTexts[kBookCount - 1]));
        // Books may not be skipped, so each new name must be the next in canonical order.
        if (bookName != g_bookNameTexts[book_ + 1]) {
            std::string expected = "expected book " + Quoted(g_bookNameTexts[book_ + 1]);
            if (book_ >= 0)
                expected += " or more of " + Quoted(g_bookNameTexts[book_]);
            return Fail(expected + ", found " + Quoted(bookName));
        }
        if (book_ >= 0 && !EndBook())
            return false;
        ++book_;
        chapter_ = 0;
        // The current line's verse is not yet stored, so this is the index of the new book's first
        // verse.
        bookFirstVerse_ = out_.verses.size();
        return true;
    }

    // Checks the finished book against the book table.
    bool EndBook()
    {
        const unsigned chapters = ChapterCount(book_);
        const std::size_t verses = out_.verses.size() - bookFirstVerse_;
        if (chapter_ != chapters)
            return Fail(Quoted(g_bookNameTexts[book_]) + " ends after chapter " +
                        std::to_string(chapter_) + "; the book table gives it " +
                        std::to_string(chapters) + " chapters");
        if (verses != kBookVerses[book_])
            return Fail(Quoted(g_bookNameTexts[book_]) + " has " + std::to_string(verses) +
                        " verses; the book table gives it " +
                        std::to_string(kBookVerses[book_]));
        return true;
    }

    bool Chapter(unsigned chapter)
    {
        if (chapter == chapter_)
            return true;
        // A new book starts at chapter_ 0, so its first line must be chapter 1.
        if (chapter != chapter_ + 1)
            return Fail("chapter " + std::to_string(chapter) + " out of sequence: expected " +
                        (chapter_ ? "chapter " + std::to_string(chapter_) + " or " : "") +
                        "chapter " + std::to_string(chapter_ + 1));
        // A chapter past the book's count is caught at once rather than at EndBook.
        if (chapter > ChapterCount(book_))
            return Fail("chapter " + std::to_string(chapter) + " of " +
                        Quoted(g_bookNameTexts[book_]) + ", which the book table gives " +
                        std::to_string(ChapterCount(book_)) + " chapters");
        chapter_ = chapter;
        verse_ = 0;
        // This is the running number of this line's verse, which is not yet stored: after 31
        // verses it pushes 32.
        out_.chapterFirstVerse.push_back(static_cast<std::uint16_t>(out_.verses.size() + 1));
        return true;
    }

    bool Verse(unsigned verse)
    {
        if (verse != verse_ + 1)
            return Fail("verse " + std::to_string(verse) + " out of sequence: expected verse " +
                        std::to_string(verse_ + 1));
        // The cap keeps verses.size() + 1 at 31103 or less, so the casts to uint16 never wrap.
        if (out_.verses.size() >= static_cast<std::size_t>(kVerseTotal))
            return Fail("more than " + std::to_string(kVerseTotal) + " verses");
        verse_ = verse;
        return true;
    }

    bool Text(const std::string& text)
    {
        if (text.empty())
            return Fail("empty verse text");
        for (unsigned char c : text) {
            const int code = CodeOfCharacter(c);
            // Symbol characters would be expanded into words on decoding, so the text would not
            // come back as written.
            if (code >= kFirstSymbolCode)
                return Fail("word-symbol character " + Describe(c) + " in the verse text");
            // A carriage return that getline leaves on a CRLF line fails here.
            if (code < 0)
                return Fail("character " + Describe(c) + " is not in the verse alphabet");
        }
        return true;
    }

    bool Fail(const std::string& fault)
    {
        // Finish reports with the last line read, or 0 when there was none.
        error_ = name_ + ":" + std::to_string(lineNumber_) + ": " + fault;
        return false;
    }

    // This is a reference, so the name passed in must outlive the Reader.
    const std::string& name_;
    SourceText& out_;
    std::string error_;
    unsigned lineNumber_ = 0;
    int book_ = -1;
    unsigned chapter_ = 0;
    unsigned verse_ = 0;
    std::size_t bookFirstVerse_ = 0;
};

} // namespace

bool ReadSourceText(std::istream& in, const std::string& name, SourceText& out,
                    std::string& error)
{
    // Clears any earlier contents, so a reused SourceText starts empty.
    out = SourceText();
    Reader reader(name, out);
    std::string line;
    unsigned lineNumber = 0;
    while (std::getline(in, line)) {
        if (!reader.Line(line, ++lineNumber)) {
            error = reader.Error();
            return false;
        }
    }
    if (!reader.Finish()) {
        error = reader.Error();
        return false;
    }
    return true;
}
