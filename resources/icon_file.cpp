/*
 * Turns XPM pictures that use only the 16-colour Windows palette into the bytes of an .ico file.
 * ImageFromXpm parses one XPM into an IndexedImage, which holds a palette index and a transparency
 * flag for each pixel. IconFileBytes writes the header and a directory entry for every image. For
 * each image it then writes a BITMAPINFOHEADER, the palette, a 4-bit colour bitmap and a 1-bit
 * mask. ImageBytes gives the size both for the directory entries and the offsets and for what the
 * second loop writes, so the two must stay in step.
 */
#include "icon_file.h"

#include <cstdio>
#include <cstring>
#include <map>

// Position in this table is the palette index stored per pixel and the order in which the palette
// is written into each image.
const std::uint32_t kWindowsPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

const int kNoColour = -1;

// Palette index of "#RRGGBB", or kNoColour.
int PaletteIndex(const std::string& value)
{
    unsigned rgb = 0;
    int length = 0;
    // %n records how many characters were scanned. Requiring 7 rejects values where %6x stops
    // early, such as "#12G456". "#FF0000" scans to 0xFF0000 and gives index 9.
    if (value.size() != 7 || std::sscanf(value.c_str(), "#%6x%n", &rgb, &length) != 1 || length != 7)
        return kNoColour;
    for (int i = 0; i < 16; ++i)
        if (kWindowsPalette[i] == rgb)
            return i;
    return kNoColour;
}

void Put16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows of a DIB are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bitsPerPixel)
{
    // Example: width 16 at 4 bits is 64 bits, or 8 bytes. At 1 bit it is 16 bits, rounded up to 4
    // bytes.
    return ((std::size_t(width) * bitsPerPixel + 31) / 32) * 4;
}

std::size_t ImageBytes(const IndexedImage& image)
{
    // This is the 40-byte header, 64 bytes of palette, then the colour and mask rows. For 16 x 16
    // that is 40 + 64 + (8 + 4) * 16 = 296.
    return 40 + 16 * 4 + (RowBytes(image.width, 4) + RowBytes(image.width, 1)) * image.height;
}

}  // namespace

bool ImageFromXpm(const char* const* xpm, IndexedImage& image, std::string& error)
{
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &charsPerPixel) != 4 || width <= 0
        || height <= 0 || width > 256 || height > 256 || colours <= 0 || charsPerPixel <= 0) {
        error = std::string("bad XPM header \"") + xpm[0] + "\"";
        return false;
    }
    std::map<std::string, int> colourOf;  // pixel code -> palette index or kNoColour (None)
    for (int c = 1; c <= colours; ++c) {
        const std::string line = xpm[c];
        // A colour line must be the pixel code, then " c ", then the colour. The match must start
        // right after the code; for "x c None" with one character per pixel, that is at 1.
        const std::string::size_type key = line.find(" c ", charsPerPixel - 1);
        if (line.size() < std::size_t(charsPerPixel) || key != std::size_t(charsPerPixel)) {
            error = "bad XPM colour line \"" + line + "\"";
            return false;
        }
        const std::string value = line.substr(key + 3);
        // "None" marks transparent pixels. Any other value must be an exact "#RRGGBB" palette
        // entry; colour names and other forms are refused.
        const int index = value == "None" ? kNoColour : PaletteIndex(value);
        if (value != "None" && index == kNoColour) {
            error = "colour " + value + " is not in the 16-colour palette";
            return false;
        }
        // If a pixel code repeats, the later colour line replaces the earlier.
        colourOf[line.substr(0, charsPerPixel)] = index;
    }
    image.width = width;
    image.height = height;
    image.index.assign(std::size_t(width) * height, 0);
    image.transparent.assign(std::size_t(width) * height, false);
    for (int y = 0; y < height; ++y) {
        // Pixel rows follow straight after the colour lines. The array needs 1 + colours + height
        // entries; this is not checked.
        const char* row = xpm[1 + colours + y];
        if (std::strlen(row) != std::size_t(width) * charsPerPixel) {
            error = "XPM row " + std::to_string(y) + " has the wrong length";
            return false;
        }
        for (int x = 0; x < width; ++x) {
            const auto found = colourOf.find(std::string(row + x * charsPerPixel, charsPerPixel));
            if (found == colourOf.end()) {
                error = "XPM row " + std::to_string(y) + " uses an undefined colour";
                return false;
            }
            const std::size_t at = std::size_t(y) * width + x;
            image.transparent[at] = found->second == kNoColour;
            // Transparent pixels still need a colour index; 0 is used, and the mask hides it.
            image.index[at] = found->second == kNoColour ? 0 : std::uint8_t(found->second);
        }
    }
    return true;
}

std::vector<std::uint8_t> IconFileBytes(const std::vector<IndexedImage>& images)
{
    std::vector<std::uint8_t> out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // type: icon
    Put16(out, unsigned(images.size()));
    // Image data starts after the 6-byte header and one 16-byte directory entry per image; for two
    // images, at 38.
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (const IndexedImage& image : images) {
        out.push_back(std::uint8_t(image.width));   // 256 would be written as 0
        out.push_back(std::uint8_t(image.height));
        out.push_back(16);  // colours
        out.push_back(0);   // reserved
        Put16(out, 1);      // planes
        Put16(out, 4);      // bits per pixel
        Put32(out, std::uint32_t(ImageBytes(image)));
        Put32(out, offset);
        offset += std::uint32_t(ImageBytes(image));
    }
    for (const IndexedImage& image : images) {
        const std::size_t colourRow = RowBytes(image.width, 4);
        const std::size_t maskRow = RowBytes(image.width, 1);
        // BITMAPINFOHEADER; the height counts the colour and the mask bitmap.
        Put32(out, 40);
        Put32(out, std::uint32_t(image.width));
        Put32(out, std::uint32_t(image.height * 2));
        Put16(out, 1);
        Put16(out, 4);
        Put32(out, 0);  // no compression
        // Counts both bitmaps but not the header or palette.
        Put32(out, std::uint32_t((colourRow + maskRow) * image.height));
        Put32(out, 0);
        Put32(out, 0);
        Put32(out, 16);  // colours used
        Put32(out, 0);
        // The palette is written as blue, green, red, then a zero byte per entry.
        for (std::uint32_t rgb : kWindowsPalette) {
            out.push_back(rgb & 0xFF);
            out.push_back((rgb >> 8) & 0xFF);
            out.push_back((rgb >> 16) & 0xFF);
            out.push_back(0);
        }
        // Both bitmaps run from the bottom row up.
        for (int y = image.height - 1; y >= 0; --y) {
            std::vector<std::uint8_t> row(colourRow, 0);
            for (int x = 0; x < image.width; ++x)
                row[x / 2] |= image.index[std::size_t(y) * image.width + x] << (x % 2 ? 0 : 4);
            out.insert(out.end(), row.begin(), row.end());
        }
        for (int y = image.height - 1; y >= 0; --y) {
            std::vector<std::uint8_t> row(maskRow, 0);
            for (int x = 0; x < image.width; ++x)
                if (image.transparent[std::size_t(y) * image.width + x])
                    row[x / 8] |= 0x80 >> (x % 8);
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}
