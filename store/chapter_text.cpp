#include "chapter_text.h"

#include "books.h"
#include "verse_data.h"
#include "verse_decoder.h"

wxString ChapterText(int book, int chapter)
{
    wxString text;
    if (chapter < 0 || chapter >= ChapterCount(book))
        return text;

    const std::uint16_t runningChapter =
        static_cast<std::uint16_t>(g_bookFirstChapter[book] + static_cast<std::uint16_t>(chapter));
    const std::uint16_t firstVerse = g_chapterFirstVerse[runningChapter - 1];
    const std::uint16_t endVerse = g_chapterFirstVerse[runningChapter];

    wxString prefix;
    wxString verseText;
    std::uint16_t verseNumber = 1;
    for (std::uint16_t verse = firstVerse; verse < endVerse; ++verse, ++verseNumber) {
        // Wide literals: no conversion of the format or the line end per verse.
        prefix.Printf(wxS("%d:%d "), chapter + 1, static_cast<int>(verseNumber));
        verseText = DecodeVerse(g_verseRecords[verse - 1]);
        // The line in one allocation, then the two concatenations.
        wxString line;
        line.reserve(prefix.length() + verseText.length() + 1);
        line << prefix << verseText << wxS("\n");
        text.Append(line);
    }
    return text;
}
