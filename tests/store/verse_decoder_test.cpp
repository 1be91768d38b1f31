#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/record_check.h"
#include "verse_decoder.h"

namespace {

// A record copied to the very end of its own heap block, so that a read
// behind its last byte is an over-read a sanitizer reports.
class RecordAtEnd {
public:
    explicit RecordAtEnd(const std::vector<unsigned char>& bytes)
        : size_(bytes.size()), data_(new unsigned char[bytes.size()])
    {
        std::copy(bytes.begin(), bytes.end(), data_.get());
    }
    const unsigned char* get() const { return data_.get(); }

private:
    std::size_t size_;
    std::unique_ptr<unsigned char[]> data_;
};

std::string Decode(const std::vector<unsigned char>& bytes)
{
    RecordAtEnd record(bytes);
    return DecodeVerse(record.get()).ToStdString();
}

struct RecordCase {
    const char* what;
    std::vector<unsigned char> bytes;
    std::string text;
};

void PrintTo(const RecordCase& record, std::ostream* os) { *os << record.what; }

class DecodeVerseTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(DecodeVerseTest, DecodesToItsText)
{
    EXPECT_EQ(Decode(GetParam().bytes), GetParam().text);
    // The generator checks its records with a reading of its own.
    EXPECT_EQ(DecodeRecord(GetParam().bytes), GetParam().text) << "generator's check decoder";
}

// Nibbles are written out in the comments: codes, then end code F F, extra F,
// pad 0 when the count is odd.
INSTANTIATE_TEST_SUITE_P(
    HandMadeRecords, DecodeVerseTest,
    ::testing::Values(
        // F F | F 0
        RecordCase{"empty", {0xFF, 0xF0}, ""},
        // a=4 t=2 | F F | F 0: end code in a high half, ends FF F0
        RecordCase{"end_high_plain", {0x42, 0xFF, 0xF0}, "at"},
        // ':'=C F | F F | F 0 with the final F0 left off: the run of three F
        // is complete in the second byte, so the third must not be read
        RecordCase{"end_high_after_code_31_stops_early", {0xCF, 0xFF}, ":"},
        // a=4 | F F | F: end code in a low half, ends xF FF
        RecordCase{"end_low_plain", {0x4F, 0xFF}, "a"},
        // a=4 ':'=C F | F F | F: ends FF FF after a byte with C low
        RecordCase{"end_low_after_code_31", {0x4C, 0xFF, 0xFF}, "a:"},
        // '?'=D A 'W'=D F | F F | F 0: codes 42 and 47
        RecordCase{"end_high_after_code_47", {0xDA, 0xDF, 0xFF, 0xF0}, "?W"},
        // blank blank a | F F F: a zero byte is data, not an end
        RecordCase{"zero_byte_inside", {0x00, 0x4F, 0xFF}, "  a"},
        // C C = code 28 'k'; F C = code 76 '@' -> " that"
        RecordCase{"second_nibble_never_a_prefix", {0xCC, 0xFC, 0xFF, 0xF0}, "k that"},
        // '1'=F 3 -> " the": nothing trims the leading blank
        RecordCase{"leading_symbol_gives_leading_blank", {0xF3, 0xFF, 0xF0}, " the"},
        // '+'=F E '#'=F D '0'=F 2 'T'=D 4
        RecordCase{"symbols_expand_in_place", {0xFE, 0xFD, 0xF2, 0xD4, 0xFF, 0xF0},
                   ",  for LORDT"},
        // 'Q'=F 1 '-'=F 0: codes 65 and 64 have an F first nibble but
        // never make a run of three
        RecordCase{"f_prefixed_characters", {0xF1, 0xF0, 0xFF, 0xF0}, "Q-"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.what; });

TEST(DecodeVerse, LongRecordLeavesNoTraceInTheNextOne)
{
    // 500 'e' (code 1), then the end: 500 + 3 nibbles, padded to 504.
    std::vector<unsigned char> longRecord(250, 0x11);
    longRecord.insert(longRecord.end(), {0xFF, 0xF0});
    EXPECT_EQ(Decode(longRecord), std::string(500, 'e'));
    EXPECT_EQ(Decode({0x42, 0xFF, 0xF0}), "at");
    EXPECT_EQ(Decode({0xFF, 0xF0}), "");
}

TEST(DecodeVerse, RecordWithoutEndStopsWhenTheBufferIsFull)
{
    // No run of three F nibbles at all: unpacking must stop at the buffer's
    // capacity, reading exactly the bytes that fill it and no more.
    const std::vector<unsigned char> endless(kNibbleCapacity / 2, 0x11);
    EXPECT_EQ(Decode(endless), std::string(kNibbleCapacity, 'e'));
}

TEST(RecordCheck, CountsTheNibblesThatTheDecoderStores)
{
    EXPECT_EQ(NibblesRead({0x42, 0xFF, 0xF0}), 6u);
    // The run of three F nibbles is complete in the third byte; the fourth
    // is never read.
    EXPECT_EQ(NibblesRead({0xDA, 0xDF, 0xFF, 0xF0}), 6u);
    // No run at all: the decoder would read past the record.
    EXPECT_EQ(NibblesRead({0x11, 0xFF, 0x11}), 0u);
}

// The code table of the record format, written out row by row, sixteen
// codes a row; '_' marks the four prefix cells and the end code, which
// hold the byte 0.
const char* const kAlphabetRows[5] = {
    " ethaonsirdl____",
    "ufm,wycgbpv.kAI:",
    ";LODTRJGSB?HMEjW",
    "Fz'NPCxqZYK!U)(V",
    "-Q0123456789@#+_",
};

char AlphabetCell(int code)
{
    const char cell = kAlphabetRows[code / 16][code % 16];
    return cell == '_' ? 0 : cell;
}

// The word symbols in the order in which they are expanded.
struct SymbolRow {
    char symbol;
    int code;
    const char* expansion;
};

const SymbolRow kSymbolRows[kWordSymbolCount] = {
    {'+', 78, ", "},    {'#', 77, " for"},   {'@', 76, " that"}, {'9', 75, " with"},
    {'8', 74, " shall"}, {'7', 73, " unto"}, {'6', 72, " and"},  {'5', 71, " which"},
    {'4', 70, "ing"},   {'3', 69, " of"},    {'2', 68, "And"},   {'1', 67, " the"},
    {'0', 66, " LORD"},
};

TEST(VerseCode, AlphabetHoldsTheCharacterOfEachCode)
{
    for (int code = 0; code < 80; ++code)
        EXPECT_EQ(g_alphabet[code], AlphabetCell(code)) << "code " << code;
}

TEST(VerseCode, WordSymbolsExpandInTheirOrder)
{
    for (std::size_t i = 0; i < kWordSymbolCount; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(g_wordSymbols[i].symbol, kSymbolRows[i].symbol);
        EXPECT_STREQ(g_wordSymbols[i].expansion, kSymbolRows[i].expansion);
        EXPECT_EQ(AlphabetCell(kSymbolRows[i].code), kSymbolRows[i].symbol);
    }
}

TEST(DecodeVerse, EveryCharacterCodeDecodesToItsCharacter)
{
    // Codes 0..11 as one nibble, 16..65 as two, 66..78 as symbols; the
    // expected text comes from the tables above, not from the decoder's.
    std::vector<unsigned char> nibbles;
    std::string expected;
    for (int code = 0; code < 79; ++code) {
        if (code >= 12 && code < 16)
            continue;
        if (code < 12) {
            nibbles.push_back(static_cast<unsigned char>(code));
        } else {
            nibbles.push_back(static_cast<unsigned char>(11 + code / 16));
            nibbles.push_back(static_cast<unsigned char>(code % 16));
        }
        if (code < 66) {
            expected += AlphabetCell(code);
        } else {
            for (const SymbolRow& row : kSymbolRows)
                if (row.code == code)
                    expected += row.expansion;
        }
    }
    nibbles.insert(nibbles.end(), {0xF, 0xF, 0xF});
    if (nibbles.size() % 2)
        nibbles.push_back(0);
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < nibbles.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(nibbles[i] << 4 | nibbles[i + 1]));
    EXPECT_EQ(Decode(bytes), expected);
}

} // namespace
