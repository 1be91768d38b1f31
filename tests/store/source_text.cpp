/*
 * Loads the committed source text once into a static list of reference and text pairs, one per
 * line, and turns a book index with a chapter and verse into a running verse number.
 */
#include "source_text.h"

#include <fstream>
#include <stdexcept>

#include "books.h"

const std::vector<SourceVerse>& SourceVerses()
{
    static const std::vector<SourceVerse> verses = [] {
        std::vector<SourceVerse> result;
        std::ifstream in(VELLUMAR_SOURCE_TEXT, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " VELLUMAR_SOURCE_TEXT);
        std::string line;
        while (std::getline(in, line)) {
            // Searching for the blank after the colon keeps a name such as "2 John" whole, so "2
            // John 1:1 The elder" yields the reference "2 John 1:1" and the text "The elder".
            const std::size_t blank = line.find(' ', line.find(':'));
            result.push_back({line.substr(0, blank), line.substr(blank + 1)});
        }
        return result;
    }();
    return verses;
}

int RunningVerse(int book, int chapter, int verse)
{
    return g_chapterFirstVerse[g_bookFirstChapter[book] + chapter - 2] + verse - 1;
}
