#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/record_encoder.h"
#include "source_text.h"
#include "verse_data.h"
#include "verse_decoder.h"

namespace {

// Figures of this edition (Debian's bible-kjv-text). They differ slightly
// from other editions': it has one distinct verse text fewer, 30,832.
constexpr std::size_t kDistinctTexts = 30832;
constexpr std::size_t kRecordBytes = 2191455;       // fewest nibbles per record
constexpr std::size_t kTableOrderBytes = 2214919;   // symbols put in by table order

TEST(VerseData, EveryVerseDecodesToItsSourceText)
{
    const std::vector<SourceVerse>& source = SourceVerses();
    ASSERT_EQ(source.size(), static_cast<std::size_t>(kVerseTotal));
    for (int v = 0; v < kVerseTotal; ++v)
        ASSERT_EQ(DecodeVerse(g_verseRecords[v]).ToStdString(), source[v].text) << source[v].reference;
}

TEST(VerseData, PoolHoldsTheRecordsInOrderOfFirstUse)
{
    // Walking the index, each entry repeats an earlier pointer or points just
    // behind the zero byte of the furthest record so far; each record holds
    // exactly the encoding of its text, and nothing else lies in the pool.
    const std::vector<SourceVerse>& source = SourceVerses();
    std::map<const unsigned char*, std::string> textAt;
    std::map<std::string, const unsigned char*> recordOf;
    std::set<std::vector<unsigned char>> distinctRecords;
    const unsigned char* next = g_recordPool;
    for (int v = 0; v < kVerseTotal; ++v) {
        const unsigned char* record = g_verseRecords[v];
        const std::string& text = source[v].text;
        ASSERT_NE(record, nullptr);
        const auto seen = textAt.find(record);
        if (seen != textAt.end()) {
            ASSERT_EQ(seen->second, text) << source[v].reference << " shares a record of another text";
            continue;
        }
        ASSERT_EQ(record, next) << source[v].reference << " is not the next record";
        ASSERT_EQ(recordOf.count(text), 0u) << source[v].reference << " repeats a text in a new record";
        const std::vector<unsigned char> bytes = EncodeVerse(text);
        ASSERT_EQ(std::vector<unsigned char>(record, record + bytes.size()), bytes) << source[v].reference;
        ASSERT_EQ(record[bytes.size()], 0) << source[v].reference;
        distinctRecords.insert(bytes);
        textAt[record] = text;
        recordOf[text] = record;
        next = record + bytes.size() + 1;
    }
    EXPECT_EQ(next, g_recordPool + g_recordPoolSize);
    EXPECT_EQ(textAt.size(), kDistinctTexts);
    EXPECT_EQ(distinctRecords.size(), kDistinctTexts);
    EXPECT_EQ(g_recordPoolSize - kDistinctTexts, kRecordBytes);
}

TEST(VerseData, TellingRecords)
{
    const auto record = [](int book, int chapter, int verse) {
        return g_verseRecords[RunningVerse(book, chapter, verse) - 1];
    };
    EXPECT_EQ(g_verseRecords[0], g_recordPool);
    // Revelation 22:21 shares Romans 16:24's record with Philippians 4:23
    // and 2 Thessalonians 3:18; the pool's last record is Revelation 22:20's.
    EXPECT_EQ(g_verseRecords[kVerseTotal - 1], record(44, 16, 24));
    EXPECT_EQ(record(49, 4, 23), record(44, 16, 24));
    EXPECT_EQ(record(52, 3, 18), record(44, 16, 24));
    const unsigned char* last = record(65, 22, 20);
    for (int v = 0; v < kVerseTotal; ++v)
        EXPECT_LE(g_verseRecords[v], last);
    // The 72-verse group runs from Exodus 6:10 to Numbers 35:9.
    EXPECT_EQ(record(1, 6, 10), record(3, 35, 9));
    EXPECT_EQ(DecodeVerse(record(1, 6, 10)), "And the LORD spake unto Moses, saying,");
}

TEST(VerseData, SharingTableOfThisEdition)
{
    std::map<const unsigned char*, int> versesOf;
    for (const unsigned char* record : g_verseRecords)
        ++versesOf[record];
    std::map<int, int> recordsBySharing;
    for (const auto& entry : versesOf)
        if (entry.second > 1)
            ++recordsBySharing[entry.second];
    const std::map<int, int> expected = {{2, 97}, {3, 7}, {4, 4},  {5, 1},  {6, 2},
                                         {7, 1},  {8, 2}, {10, 1}, {12, 3}, {72, 1}};
    EXPECT_EQ(recordsBySharing, expected);
    EXPECT_EQ(kVerseTotal - versesOf.size(), 270u);
}

TEST(VerseData, LongestAndShortestRecords)
{
    const std::vector<SourceVerse>& source = SourceVerses();
    const auto size = [&](int book, int chapter, int verse) {
        return EncodeVerse(source[RunningVerse(book, chapter, verse) - 1].text).size();
    };
    std::size_t longest = 0, shortest = 1000;
    for (const SourceVerse& verse : source) {
        longest = std::max(longest, EncodeVerse(verse.text).size());
        shortest = std::min(shortest, EncodeVerse(verse.text).size());
    }
    EXPECT_EQ(longest, 266u);
    EXPECT_EQ(size(16, 8, 9), 266u);  // Esther 8:9
    EXPECT_EQ(shortest, 10u);
    EXPECT_EQ(size(42, 11, 35), 10u);  // John 11:35
    EXPECT_EQ(DecodeVerse(g_verseRecords[RunningVerse(16, 8, 9) - 1]).ToStdString(),
              source[RunningVerse(16, 8, 9) - 1].text);
}

TEST(VerseData, OptimalPlacementBeatsTableOrder)
{
    std::set<std::string> texts;
    for (const SourceVerse& verse : SourceVerses())
        texts.insert(verse.text);
    std::size_t tableOrder = 0;
    for (const std::string& text : texts)
        tableOrder += EncodeVerse(text, SymbolPlacement::TableOrder).size();
    EXPECT_EQ(tableOrder, kTableOrderBytes);

    // ", and" twice: table order takes ", " first and loses " and".
    EXPECT_EQ(EncodeVerse(", and, and").size(), 6u);
    EXPECT_EQ(EncodeVerse(", and, and", SymbolPlacement::TableOrder).size(), 7u);
}

} // namespace
