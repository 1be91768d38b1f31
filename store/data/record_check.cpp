/*
 * Reads encoded records back as the decoder does: NibblesRead finds where the run of three F
 * nibbles stops reading, and DecodeRecord rebuilds codes from those nibbles, then expands word
 * symbols.
 */
#include "record_check.h"

#include <cstring>

#include "../verse_code.h"

std::size_t NibblesRead(const std::vector<unsigned char>& record)
{
    int run = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
        // The run crosses byte boundaries and any other nibble resets it; once a high nibble
        // completes it, the low nibble is not examined, yet the whole byte counts.
        run = (record[i] >> 4) == 0x0F ? run + 1 : 0;
        if (run < 3)
            run = (record[i] & 0x0F) == 0x0F ? run + 1 : 0;
        if (run == 3)
            return 2 * (i + 1);
    }
    return 0;
}

std::string DecodeRecord(const std::vector<unsigned char>& record)
{
    const std::size_t read = NibblesRead(record);
    const std::size_t nibbles = read ? read : 2 * record.size();
    std::string text;
    int code = 0;
    bool first = true;
    for (std::size_t pos = 0; pos < nibbles; ++pos) {
        const int nibble = pos % 2 ? record[pos / 2] & 0x0F : record[pos / 2] >> 4;
        // A nibble above 11 leads a two-nibble code: 12 followed by 3 gives 16 + 3 = 19.
        if (nibble > 11 && first) {
            code = (nibble - 11) * 16;
            first = false;
            continue;
        }
        code += nibble;
        if (code == kEndCode)
            break;
        text += g_alphabet[code];
        code = 0;
        first = true;
    }

    for (const WordSymbol& s : g_wordSymbols) {
        const std::size_t length = std::strlen(s.expansion);
        for (std::size_t at = text.find(s.symbol); at != std::string::npos;
             at = text.find(s.symbol, at + length))
            text.replace(at, 1, s.expansion);
    }
    return text;
}
