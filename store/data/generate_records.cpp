// Build step: turns the source text into the record pool, the verse index
// and the chapter table, written as one C++ source file.
//
//   generate_records <kjv.txt> <out.cpp>
//
// A fault in the source, or a record that the program's decoder would not
// read back whole and exactly, stops it with one line on stderr naming the
// file, the line and the fault, and leaves no output file behind.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../verse_code.h"
#include "record_check.h"
#include "record_encoder.h"
#include "source_reader.h"

namespace {

struct Pool {
    std::vector<std::vector<unsigned char>> records;  // in order of first use
    std::vector<std::size_t> offsets;                 // of each record in the pool
    std::vector<std::size_t> verseOffsets;            // of each verse's record
    std::size_t size = 0;                             // records plus their zero bytes
};

// Builds the records and checks each against the program's decoder: it must
// be read whole within the decoder's work buffer and give back its verse.
// On a fault sets `error` to "<name>:<line>: <fault>"; the reader takes
// every line as one verse, so the verse at index v stands on line v + 1.
bool BuildPool(const std::vector<std::string>& verses, const std::string& name, Pool& pool,
               std::string& error)
{
    std::map<std::string, std::size_t> offsetOfText;
    for (std::size_t v = 0; v < verses.size(); ++v) {
        const std::string& text = verses[v];
        auto found = offsetOfText.find(text);
        if (found == offsetOfText.end()) {
            std::vector<unsigned char> record = EncodeVerse(text);
            const std::size_t nibbles = NibblesRead(record);
            const std::string at = name + ":" + std::to_string(v + 1) + ": ";
            if (nibbles > kNibbleCapacity) {
                error = at + "the verse text is too long: its record needs " +
                        std::to_string(nibbles) + " nibbles, the decoder holds " +
                        std::to_string(kNibbleCapacity);
                return false;
            }
            if (nibbles == 0 || DecodeRecord(record) != text) {
                error = at + "the record built for this verse does not decode back to its text";
                return false;
            }
            found = offsetOfText.emplace(text, pool.size).first;
            pool.offsets.push_back(pool.size);
            pool.size += record.size() + 1;
            pool.records.push_back(std::move(record));
        }
        pool.verseOffsets.push_back(found->second);
    }
    return true;
}

// Writes bytes as a string literal: printable characters as they are, the
// rest as three-digit octal escapes, which never run into what follows.
void WriteLiteralBytes(std::ostream& out, const std::vector<unsigned char>& bytes)
{
    for (unsigned char b : bytes) {
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
            out << static_cast<char>(b);
        } else {
            char esc[5];
            std::snprintf(esc, sizeof esc, "\\%03o", b);
            out << esc;
        }
    }
}

void WriteSource(std::ostream& out, const SourceText& source, const Pool& pool)
{
    out << "// Generated from the source text by generate_records. Do not edit.\n"
           "#include \"verse_data.h\"\n\n"
           "// Each record is followed by one zero byte; the literal's own\n"
           "// terminator is the last record's.\n"
           "const unsigned char g_recordPool["
        << pool.size << "] =\n";
    for (std::size_t r = 0; r < pool.records.size(); ++r) {
        out << "    \"";
        WriteLiteralBytes(out, pool.records[r]);
        out << (r + 1 < pool.records.size() ? "\\000\"\n" : "\";\n");
    }
    out << "const std::size_t g_recordPoolSize = " << pool.size << ";\n\n";

    out << "const std::uint16_t g_chapterFirstVerse[kChapterTotal + 1] = {";
    for (std::size_t i = 0; i < source.chapterFirstVerse.size(); ++i)
        out << (i % 12 ? " " : "\n    ") << source.chapterFirstVerse[i] << ",";
    out << "\n};\n\n";

    out << "const unsigned char* const g_verseRecords[kVerseTotal] = {";
    for (std::size_t v = 0; v < pool.verseOffsets.size(); ++v)
        out << (v % 6 ? " " : "\n    ") << "g_recordPool + " << pool.verseOffsets[v] << ",";
    out << "\n};\n";
}

int Refuse(const std::string& message, const std::string& outPath, const std::string& tmpPath)
{
    std::cerr << message << "\n";
    std::remove(tmpPath.c_str());
    std::remove(outPath.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: generate_records <source text> <output .cpp>\n";
        return 2;
    }
    const std::string sourcePath = argv[1];
    const std::string outPath = argv[2];
    const std::string tmpPath = outPath + ".tmp";

    std::ifstream in(sourcePath, std::ios::binary);
    SourceText source;
    std::string error;
    const bool sourceIsGood = in && ReadSourceText(in, sourcePath, source, error);
    // A failed read (a directory gives one at its first byte) comes before
    // whatever the reader made of the bytes that it got.
    if (!in.is_open() || in.bad())
        return Refuse(sourcePath + ": cannot be read", outPath, tmpPath);
    if (!sourceIsGood)
        return Refuse(error, outPath, tmpPath);

    Pool pool;
    if (!BuildPool(source.verses, sourcePath, pool, error))
        return Refuse(error, outPath, tmpPath);
    {
        std::ofstream out(tmpPath, std::ios::binary | std::ios::trunc);
        if (out)
            WriteSource(out, source, pool);
        out.close();
        if (!out)
            return Refuse(tmpPath + ": cannot be written", outPath, tmpPath);
    }
    if (std::rename(tmpPath.c_str(), outPath.c_str()) != 0)
        return Refuse(outPath + ": cannot be replaced", outPath, tmpPath);
    return 0;
}
