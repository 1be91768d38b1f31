/*
 * Runs the record generator as a separate process on copies of the source text and checks its exit
 * status, its standard error and what it leaves at the output path. A spoiled source must give a
 * nonzero exit and a single line naming the file, the 1-based line and the fault. Neither the
 * output nor its .tmp may then remain, even when a stale output was there before. On success the
 * record pool and the per-verse offsets are parsed back from the generated file and decoded with
 * DecodeVerse. This ties the generator's length limit to what the decoder reads whole.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "verse_decoder.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Read once and cached for every test; getline splits only at line feeds, so a carriage return
// stays part of its line.
const Lines& SourceLines()
{
    static const Lines lines = [] {
        Lines result;
        std::ifstream in(VELLUMAR_SOURCE_TEXT, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }();
    return lines;
}

// Callers end the prefix with a blank, so "Genesis 1:1 " cannot match "Genesis 1:10". It searches
// the unspoiled source, and when nothing matches it records a failure and returns 0.
std::size_t IndexOf(const std::string& referencePrefix)
{
    const Lines& lines = SourceLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(referencePrefix, 0) == 0)
            return i;
    ADD_FAILURE() << "no line " << referencePrefix;
    return 0;
}

struct GeneratorRun {
    int exitCode;
    std::string stderrText;
};

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own scratch directory, named after it and emptied first, so files of
        // an earlier run cannot pass for new output.
        dir_ = fs::path(SCRATCH_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    fs::path Source() const { return dir_ / "kjv.txt"; }
    fs::path Output() const { return dir_ / "verse_data.cpp"; }

    void Write(const Lines& lines, const std::string& tail = "")
    {
        std::ofstream out(Source(), std::ios::binary);
        for (const std::string& line : lines)
            out << line << '\n';
        out << tail;
    }

    GeneratorRun Generate()
    {
        const fs::path err = dir_ / "stderr.txt";
        // Each path is wrapped in single quotes for the shell, and standard error goes to a file
        // that is read back after the run.
        const std::string command = std::string("'") + GENERATE_RECORDS + "' '" + Source().string() +
                                    "' '" + Output().string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        // A run that did not end through exit, for example one ended by a signal, reports -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    fs::path dir_;
};

struct BadSource {
    const char* what;
    std::function<void(Lines&)> spoil;
    const char* atReference;  // the line that the message names
    const char* fault;
};

// The index comes from the unspoiled source, so it names the intended line of a copy only while no
// earlier line was inserted or erased.
std::string& TextOf(Lines& lines, const std::string& reference)
{
    return lines[IndexOf(reference + " ")];
}

void ReplaceFirst(std::string& line, const std::string& from, const std::string& to)
{
    // The search starts at the first colon, so the replacement lands in the verse number or text,
    // never in the book name; in Acts 1:2 the blank after "1:2" becomes a tab.
    line.replace(line.find(from, line.find(':')), from.size(), to);
}

void Erase(Lines& lines, const std::string& reference)
{
    lines.erase(lines.begin() + static_cast<long>(IndexOf(reference + " ")));
}

// Each case spoils the good source in one place and gives the reference that starts the line the
// message must name, and the exact fault text.
const BadSource kBadSources[] = {
    {"letter_outside_the_alphabet", [](Lines& l) { ReplaceFirst(TextOf(l, "Genesis 1:3"), "light", "lXght"); },
     "Genesis 1:3", "character 'X' (0x58) is not in the verse alphabet"},
    {"digit", [](Lines& l) { ReplaceFirst(TextOf(l, "Ruth 2:1"), "a kinsman", "1 kinsman"); },
     "Ruth 2:1", "word-symbol character '1' (0x31) in the verse text"},
    {"word_symbol_sign", [](Lines& l) { ReplaceFirst(TextOf(l, "Job 3:1"), ", ", "+ "); },
     "Job 3:1", "word-symbol character '+' (0x2B) in the verse text"},
    {"carriage_return", [](Lines& l) { TextOf(l, "Exodus 2:2") += "\r"; },
     "Exodus 2:2", "character byte 0x0D is not in the verse alphabet"},
    {"empty_text", [](Lines& l) { TextOf(l, "Mark 1:4") = "Mark 1:4 "; },
     "Mark 1:4", "empty verse text"},
    {"no_blank_after_the_verse_number", [](Lines& l) { ReplaceFirst(TextOf(l, "Acts 1:2"), " ", "\t"); },
     "Acts 1:2", "no blank between the verse number and the verse text"},
    {"no_reference", [](Lines& l) { TextOf(l, "Jude 1:3") = "Beloved, when I gave all diligence"; },
     "Beloved,", "no \"<book> <chapter>:<verse> \" reference at the start of the line"},
    {"leading_zero", [](Lines& l) { TextOf(l, "Genesis 1:5").replace(10, 1, "05"); },
     "Genesis 1:05", "the verse number is not a plain decimal number"},
    {"misnamed_book", [](Lines& l) { TextOf(l, "Genesis 1:1").replace(0, 7, "Genesys"); },
     "Genesys 1:1", "expected book \"Genesis\", found \"Genesys\""},
    {"book_out_of_order", [](Lines& l) {
         // Replaces only the first six characters, so "Exodus 1:1 ..." becomes "Leviticus 1:1 ..."
         // for every Exodus line.
         for (std::size_t i = IndexOf("Exodus 1:1 "); l[i].rfind("Exodus", 0) == 0; ++i)
             l[i].replace(0, 6, "Leviticus");
     },
     "Leviticus 1:1", "expected book \"Exodus\" or more of \"Genesis\", found \"Leviticus\""},
    {"chapter_out_of_sequence", [](Lines& l) {
         // Position 8 is the chapter digit of "Genesis 2:", so chapter 2 is renumbered 3 and two
         // chapters 3 follow chapter 1.
         for (std::size_t i = IndexOf("Genesis 2:1 "); l[i].rfind("Genesis 2:", 0) == 0; ++i)
             l[i].replace(8, 1, "3");
     },
     "Genesis 3:1", "chapter 3 out of sequence: expected chapter 1 or chapter 2"},
    {"verse_out_of_sequence", [](Lines& l) { Erase(l, "Genesis 1:2"); },
     "Genesis 1:3", "verse 3 out of sequence: expected verse 2"},
    {"book_short_of_a_verse", [](Lines& l) { Erase(l, "Genesis 50:26"); },
     "Exodus 1:1", "\"Genesis\" has 1532 verses; the book table gives it 1533"},
    {"book_short_of_a_chapter", [](Lines& l) {
         // IndexOf reads the unspoiled source, so the index stays that of Genesis 50:1 while lines
         // are erased at it from the copy, until Exodus 1:1 moves into its place.
         while (l[IndexOf("Genesis 50:1 ")].rfind("Genesis 50:", 0) == 0)
             l.erase(l.begin() + static_cast<long>(IndexOf("Genesis 50:1 ")));
     },
     "Exodus 1:1", "\"Genesis\" ends after chapter 49; the book table gives it 50 chapters"},
    {"chapter_beyond_the_book", [](Lines& l) {
         // Inserted just before Exodus 1:1, so Genesis is otherwise whole when chapter 51 arrives.
         l.insert(l.begin() + static_cast<long>(IndexOf("Exodus 1:1 ")), "Genesis 51:1 And it came to pass.");
     },
     "Genesis 51:1", "chapter 51 of \"Genesis\", which the book table gives 50 chapters"},
    {"verse_beyond_the_end", [](Lines& l) { l.push_back("Revelation 22:22 Amen."); },
     "Revelation 22:22", "more than 31102 verses"},
    {"book_beyond_the_end", [](Lines& l) { l.push_back("Jubilees 1:1 Amen."); },
     "Jubilees 1:1", "book \"Jubilees\" after the last book \"Revelation\""},
    {"ends_early", [](Lines& l) { l.resize(IndexOf("Revelation 1:1 ")); },
     "Jude 1:25", "the source text ends after \"Jude\"; it must run to \"Revelation\""},
    // 'Q' takes two nibbles: 1,400, then the end code and the extra F nibble.
    {"verse_too_long", [](Lines& l) { TextOf(l, "Esther 8:9") = "Esther 8:9 " + std::string(700, 'Q'); },
     "Esther 8:9", "the verse text is too long: its record needs 1404 nibbles, the decoder holds 1040"},
    // One nibble more than the longest verses that the decoder reads whole
    // (see AcceptsTheLongestVersesThatTheDecoderReadsWhole), in both ends.
    {"verse_a_nibble_too_long", [](Lines& l) { TextOf(l, "Job 3:3") = "Job 3:3 " + std::string(1038, 'e'); },
     "Job 3:3", "the verse text is too long: its record needs 1042 nibbles, the decoder holds 1040"},
    {"verse_a_nibble_too_long_ending_in_code_31", [](Lines& l) {
         // The 1,037 'e' codes and the two-nibble ':' take 1,039 nibbles; with the two-nibble end
         // code and the extra F nibble that makes 1,042.
         TextOf(l, "Job 3:4") = "Job 3:4 " + std::string(1037, 'e') + ":";
     },
     "Job 3:4", "the verse text is too long: its record needs 1042 nibbles, the decoder holds 1040"},
};

// GoogleTest prints a parameter through PrintTo, so a failing case is shown by its name instead of
// as raw bytes.
void PrintTo(const BadSource& source, std::ostream* os) { *os << source.what; }

class GeneratorRefuses : public Generator, public ::testing::WithParamInterface<BadSource> {};

TEST_P(GeneratorRefuses, WithOneLineNamingFileLineAndFault)
{
    // A fresh copy of the cached source for each case, so spoiling one case cannot leak into
    // another.
    Lines lines = SourceLines();
    GetParam().spoil(lines);
    Write(lines);
    // A stale output from an earlier build must not survive either.
    std::ofstream(Output()) << "stale";

    const GeneratorRun run = Generate();
    EXPECT_NE(run.exitCode, 0);
    // The first line of the spoiled source that carries the reference.
    const std::string at = GetParam().atReference;
    // Takes the first line that starts with the reference and has no further digit behind it, so
    // "Genesis 1:3" does not match "Genesis 1:30"; line stays lines.size() when none matches.
    std::size_t line = lines.size();
    for (std::size_t i = 0; i < lines.size() && line == lines.size(); ++i)
        if (lines[i].rfind(at, 0) == 0 && (lines[i].size() == at.size() || !std::isdigit(static_cast<unsigned char>(lines[i][at.size()]))))
            line = i;
    ASSERT_LT(line, lines.size()) << "no line " << at;
    // The message must be the whole of standard error, with the 1-based line number, hence line +
    // 1.
    EXPECT_EQ(run.stderrText,
              Source().string() + ":" + std::to_string(line + 1) + ": " + GetParam().fault + "\n");
    EXPECT_FALSE(fs::exists(Output()));
    EXPECT_FALSE(fs::exists(Output().string() + ".tmp"));
}

// The test names come from each case's name, which is why those names are written as identifiers.
INSTANTIATE_TEST_SUITE_P(BadSources, GeneratorRefuses, ::testing::ValuesIn(kBadSources),
                         [](const ::testing::TestParamInfo<BadSource>& info) { return info.param.what; });

TEST_F(Generator, RefusesAnEmptySource)
{
    Write({});
    const GeneratorRun run = Generate();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.stderrText, Source().string() + ":0: the source text holds no verse\n");
    EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(Generator, RefusesASourceThatCannotBeRead)
{
    // A missing source and a directory at its path must both be refused with the same message,
    // which has no line number, and a stale output must be removed.
    for (const bool isDirectory : {false, true}) {
        SCOPED_TRACE(isDirectory ? "directory" : "missing file");
        fs::remove_all(Source());
        if (isDirectory)
            fs::create_directory(Source());
        std::ofstream(Output()) << "stale";

        const GeneratorRun run = Generate();
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.stderrText, Source().string() + ": cannot be read\n");
        EXPECT_FALSE(fs::exists(Output()));
        EXPECT_FALSE(fs::exists(Output().string() + ".tmp"));
    }
}

// The bytes of the record pool and the offset of each verse's record, read
// back from the generated source.
struct GeneratedData {
    std::vector<unsigned char> pool;
    std::vector<std::size_t> verseOffsets;
};

// Parses the generated source text instead of linking it: it skips to the g_recordPool line and
// reads each following line that starts with four blanks and a quote as one literal. Then it
// collects each number after "g_recordPool + " once g_verseRecords is reached, one per verse in
// order.
GeneratedData ReadGenerated(const fs::path& path)
{
    GeneratedData data;
    std::ifstream in(path);
    std::string line;
    // The empty body only skips lines up to the pool's declaration.
    while (std::getline(in, line) && line.find("g_recordPool[") == std::string::npos) {
    }
    // One string literal a line; the generator escapes only as \ooo.
    while (std::getline(in, line) && line.rfind("    \"", 0) == 0) {
        const std::size_t close = line.rfind('"');
        for (std::size_t i = 5; i < close; ++i) {
            if (line[i] == '\\') {
                // A backslash with three octal digits is one byte, \012 giving 10; i then jumps
                // over the digits.
                data.pool.push_back(static_cast<unsigned char>(std::stoi(line.substr(i + 1, 3), nullptr, 8)));
                i += 3;
            } else {
                data.pool.push_back(static_cast<unsigned char>(line[i]));
            }
        }
    }
    while (std::getline(in, line) && line.find("g_verseRecords[") == std::string::npos) {
    }
    const std::string pointer = "g_recordPool + ";
    while (std::getline(in, line))
        for (std::size_t at = line.find(pointer); at != std::string::npos; at = line.find(pointer, at + 1))
            data.verseOffsets.push_back(std::stoul(line.substr(at + pointer.size())));
    return data;
}

TEST_F(Generator, AcceptsTheLongestVersesThatTheDecoderReadsWhole)
{
    // 1,037 one-nibble codes, the end code and the extra F nibble fill the
    // 1,040 nibbles exactly. Behind a code ending in an F nibble the run of
    // three F nibbles is complete at the end code, so one code more fits.
    const std::string plain(1037, 'e');
    const std::string endingInCode31 = std::string(1036, 'e') + ":";
    Lines lines = SourceLines();
    TextOf(lines, "Job 3:3") = "Job 3:3 " + plain;
    TextOf(lines, "Job 3:4") = "Job 3:4 " + endingInCode31;
    Write(lines);

    const GeneratorRun run = Generate();
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const GeneratedData data = ReadGenerated(Output());
    // Every line of this source is one verse, so one offset per line is expected.
    ASSERT_EQ(data.verseOffsets.size(), lines.size());
    for (const auto& [reference, text] : {std::pair{"Job 3:3 ", plain}, std::pair{"Job 3:4 ", endingInCode31}}) {
        // Positions are unchanged by the edits, so the line index of a verse is its index among
        // the offsets.
        const std::size_t offset = data.verseOffsets[IndexOf(reference)];
        ASSERT_LT(offset, data.pool.size());
        // The decoded text equals the whole long verse only if the decoder finished the record
        // before its buffer was full.
        EXPECT_EQ(DecodeVerse(data.pool.data() + offset).ToStdString(), text) << reference;
    }
}

TEST_F(Generator, WritesItsOutputWholeFromAGoodSource)
{
    Write(SourceLines());
    const GeneratorRun run = Generate();
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText, "");
    EXPECT_TRUE(fs::exists(Output()));
    EXPECT_FALSE(fs::exists(Output().string() + ".tmp"));
    // The size floor catches an output that was cut short.
    EXPECT_GT(fs::file_size(Output()), 2'000'000u);
}

} // namespace
