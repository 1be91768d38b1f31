#ifndef VELLUMAR_RESOURCES_ICON_FILE_H
#define VELLUMAR_RESOURCES_ICON_FILE_H

// Turns the application icon's XPM pictures into a Windows icon file, so the
// .ico that the resource script names and the pictures built in on other
// platforms come from one source. Plain C++, no toolkit.

#include <cstdint>
#include <string>
#include <vector>

// The standard Windows 16-colour palette, 0xRRGGBB, in palette order.
extern const std::uint32_t kWindowsPalette[16];

// A picture in palette indices; transparent pixels hold index 0.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index;  // row by row, top row first
    std::vector<bool> transparent;    // same order
};

// Reads an XPM whose colours are "None" or palette colours as "#RRGGBB".
// Returns false and says why in error otherwise.
bool ImageFromXpm(const char* const* xpm, IndexedImage& image, std::string& error);

// The bytes of an .ico holding the images in the order given: 4 bits per
// pixel with the palette above, and a 1-bit mask (1 = transparent).
std::vector<std::uint8_t> IconFileBytes(const std::vector<IndexedImage>& images);

#endif
