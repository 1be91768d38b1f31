// Speed of the store: one verse at a time, the longest chapter, and the
// whole text chapter by chapter.
#include <benchmark/benchmark.h>

#include "books.h"
#include "chapter_text.h"
#include "verse_data.h"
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
    state.SetItemsProcessed(state.iterations() * kVerseTotal);
    state.SetBytesProcessed(static_cast<std::int64_t>(characters));
}
BENCHMARK(DecodeEveryVerse)->Unit(benchmark::kMillisecond);

void ChapterTextPsalm119(benchmark::State& state)
{
    for (auto _ : state) {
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

} // namespace

BENCHMARK_MAIN();
