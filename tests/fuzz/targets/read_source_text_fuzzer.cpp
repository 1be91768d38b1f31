// The generator's reader on arbitrary source text: it must return, and a
// refusal must be one line "<name>:<line>: <fault>" with a line that exists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "data/source_reader.h"

namespace {

const char kName[] = "fuzz.txt";

bool IsRefusalLine(const std::string& error, std::size_t lines)
{
    const std::string head = std::string(kName) + ":";
    if (error.compare(0, head.size(), head) != 0)
        return false;
    std::size_t pos = head.size();
    std::size_t line = 0;
    const std::size_t digits = pos;
    while (pos < error.size() && error[pos] >= '0' && error[pos] <= '9')
        line = line * 10 + static_cast<std::size_t>(error[pos++] - '0');
    // Any number longer than nine digits is refused, whatever value line wrapped to while it was
    // read.
    if (pos == digits || pos - digits > 9 || line > lines)
        return false;
    if (error.compare(pos, 2, ": ") != 0 || pos + 2 >= error.size())
        return false;
    return error.find('\n') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string source(reinterpret_cast<const char*>(data), size);
    // A last line without a line feed still counts, so "a\nb" has 2 lines and "a\n" has 1.
    std::size_t lines = 0;
    for (char c : source)
        lines += c == '\n';
    if (!source.empty() && source.back() != '\n')
        ++lines;

    std::istringstream in(source);
    SourceText text;
    std::string error;
    if (ReadSourceText(in, kName, text, error)) {
        // An accepted source must give the full totals of verses and chapter starts; any other
        // size is a failure.
        if (text.verses.size() != 31102 || text.chapterFirstVerse.size() != 1190)
            std::abort();
    } else if (!IsRefusalLine(error, lines)) {
        std::abort();
    }
    return 0;
}
