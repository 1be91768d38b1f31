// Writes the text of every chapter, in order, to standard output.
#include <cstdio>
#include <string>

#include "books.h"
#include "chapter_text.h"

int main()
{
    std::string bytes;
    for (int book = 0; book < kBookCount; ++book) {
        for (int chapter = 0; chapter < ChapterCount(book); ++chapter) {
            const wxString text = ChapterText(book, chapter);
            // The text is 7-bit ASCII: narrowing each character is exact.
            bytes.assign(text.wc_str(), text.wc_str() + text.length());
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        }
    }
    return std::ferror(stdout) ? 1 : 0;
}
