#include "verse_decoder.h"

std::uint8_t g_nibbles[kNibbleCapacity];

namespace {

// The symbols and their expansions as toolkit strings, made once so that a
// verse does not convert them again.
struct SymbolStrings {
    wxString symbol[kWordSymbolCount];
    wxString expansion[kWordSymbolCount];

    SymbolStrings()
    {
        for (std::size_t i = 0; i < kWordSymbolCount; ++i) {
            symbol[i] = wxString(g_wordSymbols[i].symbol);
            expansion[i] = wxString(g_wordSymbols[i].expansion);
        }
    }
};

const SymbolStrings& Symbols()
{
    static const SymbolStrings strings;
    return strings;
}

// Stores the nibbles of the record until a run of three F nibbles is
// complete, or the buffer is full; returns how many it stored.
std::uint16_t Unpack(const unsigned char* record)
{
    std::uint16_t bytePos = 0;
    std::uint16_t stored = 0;
    std::uint16_t run = 0;
    do {
        const std::uint8_t byte = record[bytePos];
        const std::uint8_t high = byte >> 4;
        const std::uint8_t low = byte & 0x0F;
        run = (high == 0x0F) ? run + 1 : 0;
        if (run <= 2)
            run = (low == 0x0F) ? run + 1 : 0;
        g_nibbles[stored] = high;
        g_nibbles[stored + 1] = low;
        stored += 2;
        ++bytePos;
    } while (run <= 2 && stored + 2u <= kNibbleCapacity);
    return stored;
}

} // namespace

wxString DecodeVerse(const unsigned char* record)
{
    const SymbolStrings& symbols = Symbols();
    const std::uint16_t stored = Unpack(record);

    wxString text;
    // Every character takes at least one nibble.
    text.reserve(stored);
    std::uint8_t accumulator = 0;
    bool first = true;
    for (std::uint16_t pos = 0; pos < stored; ++pos) {
        const std::uint8_t nibble = g_nibbles[pos];
        if (nibble > 11 && first) {
            accumulator += static_cast<std::uint8_t>((nibble - 11) * 16);
            first = false;
            continue;
        }
        accumulator += nibble;
        if (accumulator == kEndCode)
            break;
        text += g_alphabet[accumulator];
        accumulator = 0;
        first = true;
    }

    for (std::size_t i = 0; i < kWordSymbolCount; ++i)
        text.Replace(symbols.symbol[i], symbols.expansion[i], true);
    return text;
}
