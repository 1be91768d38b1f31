// Reads and checks the one-verse-a-line source text (see README.md).
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct SourceText {
    std::vector<std::string> verses;              // running verse v at v - 1
    std::vector<std::uint16_t> chapterFirstVerse;  // 1,190 entries, last 31103
};

// Reads the whole source. On a fault returns false and sets `error` to one
// line: "<name>:<line>: <fault>".
bool ReadSourceText(std::istream& in, const std::string& name, SourceText& out,
                    std::string& error);
