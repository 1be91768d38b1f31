/*
 * Turns a verse into a record: the text becomes a string of plain and symbol characters, each of
 * these maps to a one- or two-nibble code, the end code and an extra F nibble follow, and the
 * nibbles are packed two to a byte, high nibble first.
 */
#include "record_encoder.h"

#include <cstring>

#include "../verse_code.h"

namespace {

int NibblesOf(int code) { return code < 12 ? 1 : 2; }

void PutCode(std::vector<unsigned char>& nibbles, int code)
{
    if (code < 12) {
        nibbles.push_back(static_cast<unsigned char>(code));
    } else {
        // For codes from 16 up the lead nibble is 12 or more, which sets it apart from one-nibble
        // codes: ',' with code 19 becomes 12 then 3.
        nibbles.push_back(static_cast<unsigned char>(11 + code / 16));
        nibbles.push_back(static_cast<unsigned char>(code % 16));
    }
}

// The text as characters and symbols, chosen by a shortest path over its
// positions: from each position either one character or one whole expansion.
std::string PlaceOptimally(const std::string& text)
{
    const std::size_t n = text.size();
    std::vector<int> cost(n + 1, 0);
    std::vector<int> choice(n + 1, -1);  // -1: plain character, else symbol index
    // Runs from the end backwards so that cost[i + 1] and cost[i + len] are final when cost[i] is
    // set; cost[i] is the fewest nibbles for the text from i on.
    for (std::size_t i = n; i-- > 0;) {
        cost[i] = NibblesOf(CodeOfCharacter(static_cast<unsigned char>(text[i]))) + cost[i + 1];
        for (std::size_t s = 0; s < kWordSymbolCount; ++s) {
            const char* expansion = g_wordSymbols[s].expansion;
            const std::size_t len = std::strlen(expansion);
            if (text.compare(i, len, expansion) != 0)
                continue;
            // A symbol is charged two nibbles and wins only when strictly cheaper, so ties keep
            // the plain characters; " the" costs four one-nibble codes written out, two as a
            // symbol.
            const int viaSymbol = 2 + cost[i + len];
            if (viaSymbol < cost[i]) {
                cost[i] = viaSymbol;
                choice[i] = static_cast<int>(s);
            }
        }
    }
    std::string coded;
    for (std::size_t i = 0; i < n;) {
        if (choice[i] < 0) {
            coded += text[i++];
        } else {
            coded += g_wordSymbols[choice[i]].symbol;
            i += std::strlen(g_wordSymbols[choice[i]].expansion);
        }
    }
    return coded;
}

std::string PlaceInTableOrder(std::string text)
{
    for (const WordSymbol& s : g_wordSymbols) {
        const std::string expansion = s.expansion;
        // Earlier symbols in the table claim their text first, so a later expansion that overlaps
        // an already replaced one is no longer found.
        for (std::size_t at = text.find(expansion); at != std::string::npos;
             at = text.find(expansion, at + 1))
            text.replace(at, expansion.size(), 1, s.symbol);
    }
    return text;
}

} // namespace

std::vector<unsigned char> EncodeVerse(const std::string& text, SymbolPlacement placement)
{
    const std::string coded = placement == SymbolPlacement::Optimal ? PlaceOptimally(text)
                                                                    : PlaceInTableOrder(text);
    std::vector<unsigned char> nibbles;
    for (char c : coded)
        PutCode(nibbles, CodeOfCharacter(static_cast<unsigned char>(c)));
    PutCode(nibbles, kEndCode);
    nibbles.push_back(0x0F);
    if (nibbles.size() % 2)
        nibbles.push_back(0);

    std::vector<unsigned char> record;
    for (std::size_t i = 0; i < nibbles.size(); i += 2)
        record.push_back(static_cast<unsigned char>(nibbles[i] << 4 | nibbles[i + 1]));
    return record;
}
