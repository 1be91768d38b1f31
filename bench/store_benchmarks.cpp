// Speed of the store: one verse at a time, the longest chapter, and the
// whole text chapter by chapter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "books.h"
#include "chapter_text.h"
#include "verse_data.h"
#include "verse_code.h"
#include "verse_decoder.h"

namespace {

void DecodeEveryVerse(benchmark::State& state)
{
    std::size_t characters = 0;
    for (auto _ : state) {
        for (const unsigned char* record : g_verseRecords) {
            wxString text = DecodeVerse(record);
            characters += text.length();
            benchmark::DoNotOptimize(text);
        }
    }
    // Each iteration decodes kVerseTotal verses. The "bytes" are decoded characters summed over
    // every iteration, so the reported byte rate is really characters per second.
    state.SetItemsProcessed(state.iterations() * kVerseTotal);
    state.SetBytesProcessed(static_cast<std::int64_t>(characters));
}
BENCHMARK(DecodeEveryVerse)->Unit(benchmark::kMillisecond);

void ChapterTextPsalm119(benchmark::State& state)
{
    for (auto _ : state) {
        // Book 18, chapter 118 are the zero-based indexes of Psalm 119.
        wxString text = ChapterText(18, 118);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(ChapterTextPsalm119)->Unit(benchmark::kMicrosecond);

void ChapterTextEveryChapter(benchmark::State& state)
{
    std::size_t characters = 0;
    for (auto _ : state) {
        for (int book = 0; book < kBookCount; ++book) {
            for (int chapter = 0; chapter < ChapterCount(book); ++chapter) {
                wxString text = ChapterText(book, chapter);
                characters += text.length();
                benchmark::DoNotOptimize(text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kChapterTotal);
    state.SetBytesProcessed(static_cast<std::int64_t>(characters));
}
BENCHMARK(ChapterTextEveryChapter)->Unit(benchmark::kMillisecond);

// The two toolkit calls that every line costs, on their own: the prefix's
// Printf, and the thirteen Replace calls of a verse (on a copy of the verse
// as decoded, before its symbols are expanded).
void PrefixPrintfEveryVerse(benchmark::State& state)
{
    wxString prefix;
    for (auto _ : state) {
        for (int book = 0; book < kBookCount; ++book) {
            for (int chapter = 0; chapter < ChapterCount(book); ++chapter) {
                // running is the chapter's index over all books. The verse count is the step from
                // its entry in g_chapterFirstVerse to the previous entry; for example, entries 0
                // and 31 give 31 verses. This needs running to be at least 1.
                const int running = g_bookFirstChapter[book] + chapter;
                const int verses = g_chapterFirstVerse[running] - g_chapterFirstVerse[running - 1];
                for (int verse = 1; verse <= verses; ++verse) {
                    // For chapter index 2 and verse 5, the prefix is "3:5 ".
                    prefix.Printf(wxS("%d:%d "), chapter + 1, verse);
                    benchmark::DoNotOptimize(prefix);
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kVerseTotal);
}
BENCHMARK(PrefixPrintfEveryVerse)->Unit(benchmark::kMillisecond);

// A verse's characters before its word symbols are expanded.
wxString UnexpandedText(const unsigned char* record)
{
    std::vector<int> nibbles;
    // Reads a byte, high nibble first, until three 0xF nibbles in a row have been seen, even
    // across a byte boundary. Any other nibble resets the run. All nibbles read, the 0xF ones
    // included, are kept. Example: 0x3F then 0xFF ends after the second byte.
    for (int run = 0; run < 3; ++record) {
        const int high = *record >> 4;
        const int low = *record & 0xF;
        run = high == 0xF ? run + 1 : 0;
        // If the high nibble completes the run, the low nibble is not counted, though it is still
        // kept.
        if (run < 3)
            run = low == 0xF ? run + 1 : 0;
        nibbles.push_back(high);
        nibbles.push_back(low);
    }
    wxString text;
    for (std::size_t pos = 0; pos < nibbles.size(); ++pos) {
        int code = nibbles[pos];
        // Codes 0 to 11 take one nibble. A higher nibble starts a two-nibble code; for example,
        // nibbles 12 and 5 give (12 - 11) * 16 + 5 = 21.
        if (code > 11)
            code = (code - 11) * 16 + nibbles[++pos];
        if (code == kEndCode)
            break;
        text += g_alphabet[code];
    }
    return text;
}

void ExpandSymbolsEveryVerse(benchmark::State& state)
{
    std::vector<wxString> unexpanded;
    for (const unsigned char* record : g_verseRecords)
        unexpanded.push_back(UnexpandedText(record));
    // Converted once, outside the timed loop, so that building strings from the tables is not
    // measured.
    wxString symbols[kWordSymbolCount];
    wxString expansions[kWordSymbolCount];
    for (std::size_t i = 0; i < kWordSymbolCount; ++i) {
        symbols[i] = wxString(g_wordSymbols[i].symbol);
        expansions[i] = wxString(g_wordSymbols[i].expansion);
    }
    for (auto _ : state) {
        for (const wxString& verse : unexpanded) {
            // Copied every round because Replace edits the string in place.
            wxString text = verse;
            for (std::size_t i = 0; i < kWordSymbolCount; ++i)
                text.Replace(symbols[i], expansions[i], true);
            benchmark::DoNotOptimize(text);
        }
    }
    // This check runs after timing, so it adds nothing to the figures. It confirms that the
    // expansions in table order reproduce DecodeVerse. Indexes line up because unexpanded was
    // filled in g_verseRecords order.
    for (std::size_t v = 0; v < unexpanded.size(); ++v) {
        wxString text = unexpanded[v];
        for (std::size_t i = 0; i < kWordSymbolCount; ++i)
            text.Replace(symbols[i], expansions[i], true);
        if (text != DecodeVerse(g_verseRecords[v]))
            state.SkipWithError("the unexpanded texts do not expand to the verses");
    }
    state.SetItemsProcessed(state.iterations() * kVerseTotal);
}
BENCHMARK(ExpandSymbolsEveryVerse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
