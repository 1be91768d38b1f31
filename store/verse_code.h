// The 4-bit verse code shared by the decoder and the build-time generator.
// Plain C++: the generator links this without the toolkit.
#pragma once

#include <cstddef>

// Character of each code 0..79. Codes 12..15 (prefix nibbles) and 79 (end)
// hold 0 and never reach the text.
extern const char g_alphabet[80];

constexpr int kEndCode = 79;
constexpr int kFirstSymbolCode = 66;   // codes 66..78 are word symbols
constexpr std::size_t kWordSymbolCount = 13;

// Entries in the decoder's work buffer, one nibble each. The decoder stops
// unpacking when it is full, so the generator refuses any record that it
// could not read whole.
constexpr std::size_t kNibbleCapacity = 1040;

struct WordSymbol {
    char symbol;
    const char* expansion;
};

// In the order the decoder expands them.
extern const WordSymbol g_wordSymbols[kWordSymbolCount];

// The code of a character (0..11, 16..78), or -1 for one the alphabet lacks.
int CodeOfCharacter(unsigned char c);
