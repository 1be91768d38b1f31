// DecodeVerse on arbitrary bytes. The record handed over meets the
// decoder's precondition: it holds a run of three F nibbles, or it is long
// enough to fill the work buffer. It is a heap copy that ends right behind
// the last byte the decoder may read, so AddressSanitizer reports any read
// past it. The result must equal a plain reading of the record format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "verse_code.h"
#include "verse_decoder.h"

namespace {

// Bytes that unpacking reads: up to the byte that completes a run of three
// F nibbles, or until the work buffer is full; 0 if the data ends first.
std::size_t BytesRead(const unsigned char* data, std::size_t size)
{
    int run = 0;
    for (std::size_t i = 0; i < size; ++i) {
        run = (data[i] >> 4) == 0xF ? run + 1 : 0;
        if (run < 3)
            run = (data[i] & 0xF) == 0xF ? run + 1 : 0;
        if (run >= 3 || 2 * (i + 1) + 2 > kNibbleCapacity)
            return i + 1;
    }
    return 0;
}

std::string ExpectedText(const unsigned char* record, std::size_t bytes)
{
    std::vector<int> nibbles;
    for (std::size_t i = 0; i < bytes; ++i) {
        nibbles.push_back(record[i] >> 4);
        nibbles.push_back(record[i] & 0xF);
    }
    std::string text;
    for (std::size_t pos = 0; pos < nibbles.size(); ++pos) {
        int code = nibbles[pos];
        if (code > 11) {
            if (pos + 1 == nibbles.size())
                break;  // a prefix with nothing behind it gives no character
            code = (code - 11) * 16 + nibbles[++pos];
        }
        if (code == kEndCode)
            break;
        text += g_alphabet[code];
    }
    for (const WordSymbol& s : g_wordSymbols) {
        const std::string expansion = s.expansion;
        for (std::size_t at = text.find(s.symbol); at != std::string::npos;
             at = text.find(s.symbol, at + expansion.size()))
            text.replace(at, 1, expansion);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<unsigned char> bytes(data, data + size);
    std::size_t read = BytesRead(bytes.data(), bytes.size());
    if (read == 0) {
        // End code and extra F nibble: the form every record ends in.
        bytes.push_back(0xFF);
        bytes.push_back(0xF0);
        read = BytesRead(bytes.data(), bytes.size());
    }
    std::unique_ptr<unsigned char[]> record(new unsigned char[read]);
    std::memcpy(record.get(), bytes.data(), read);

    const wxString text = DecodeVerse(record.get());

    for (std::size_t i = 0; i < read; ++i)
        if (g_nibbles[2 * i] != record[i] >> 4 || g_nibbles[2 * i + 1] != (record[i] & 0xF))
            std::abort();  // a byte was skipped or misplaced
    const std::string expected = ExpectedText(record.get(), read);
    if (text.length() != expected.length())
        std::abort();
    for (std::size_t i = 0; i < expected.length(); ++i)
        if (text[i] != static_cast<wxUniChar>(expected[i]))
            std::abort();
    return 0;
}
