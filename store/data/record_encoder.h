// Encodes a verse text as a verse record, with word symbols placed where
// they give the fewest nibbles.
#pragma once

#include <string>
#include <vector>

enum class SymbolPlacement {
    Optimal,     // fewest nibbles over the whole text
    TableOrder,  // each symbol in turn replaces all its occurrences (for comparison)
};

// `text` holds only the 62 text characters. The record ends with the end
// code, one extra F nibble and, when needed, a pad nibble 0.
std::vector<unsigned char> EncodeVerse(const std::string& text,
                                       SymbolPlacement placement = SymbolPlacement::Optimal);
