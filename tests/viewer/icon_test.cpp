// The application icon: vellumar.ico must be a real 16-colour Windows icon
// with a mask, and show exactly the pictures that are built in elsewhere.
// Needs no display: the pictures are read as images, not drawn.

#include "app_icon.h"
#include "icon_file.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "vellumar16.xpm"
#include "vellumar32.xpm"

namespace {

// The standard Windows 16-colour palette as an icon stores it: blue, green,
// red, 0.
const std::uint8_t kStandardPalette[16][4] = {
    {0x00, 0x00, 0x00, 0}, {0x00, 0x00, 0x80, 0}, {0x00, 0x80, 0x00, 0}, {0x00, 0x80, 0x80, 0},
    {0x80, 0x00, 0x00, 0}, {0x80, 0x00, 0x80, 0}, {0x80, 0x80, 0x00, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0x80, 0x80, 0x80, 0}, {0x00, 0x00, 0xFF, 0}, {0x00, 0xFF, 0x00, 0}, {0x00, 0xFF, 0xFF, 0},
    {0xFF, 0x00, 0x00, 0}, {0xFF, 0x00, 0xFF, 0}, {0xFF, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0xFF, 0},
};

// One pixel from either source; SamePicture compares r, g and b only when both sides are opaque,
// so a masked pixel's colour may hold anything.
struct Pixel {
    bool transparent;
    unsigned char r, g, b;  // meaningful only when opaque
};

// Common form for pictures from the icon file and from wxImage, so both sides of a comparison are
// walked in the same row-major order. Only DecodeIconImage fills colourIndex; PictureOf leaves it
// empty.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // top row first
    std::vector<int> colourIndex;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty vector, which
// DecodeIconFile then reports as no icon file.
std::vector<std::uint8_t> ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian 16-bit read, as icon headers store it: bytes 0x34, 0x12 give 0x1234. at() throws
// rather than reading past the end.
unsigned U16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b.at(at) | (b.at(at + 1) << 8);
}

// Two little-endian halves, low half first.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return U16(b, at) | (std::uint32_t(U16(b, at + 2)) << 16);
}

// Decodes one icon image, checking its headers on the way.
Picture DecodeIconImage(const std::vector<std::uint8_t>& file, std::size_t entry)
{
    Picture picture;
    // entry points at a 16-byte directory entry: width byte, height byte, colour count, a byte
    // that must be 0, planes, bit count, then the image size and its offset in the file.
    const int width = file.at(entry);
    const int height = file.at(entry + 1);
    EXPECT_EQ(file.at(entry + 2), 16) << "colour count";
    EXPECT_EQ(file.at(entry + 3), 0);
    EXPECT_EQ(U16(file, entry + 4), 1u) << "planes";
    EXPECT_EQ(U16(file, entry + 6), 4u) << "bits per pixel";
    const std::uint32_t size = U32(file, entry + 8);
    const std::uint32_t offset = U32(file, entry + 12);
    // Rows are padded to whole 32-bit words. At 4 bits per pixel, width 16 gives ((64 + 31) / 32)
    // * 4 = 8 bytes and width 32 gives 16; the 1-bit mask row is 4 bytes for both.
    const std::size_t colourRow = ((width * 4 + 31) / 32) * 4;
    const std::size_t maskRow = ((width + 31) / 32) * 4;
    // Header (40), palette (16 x 4 = 64), then colour and mask rows: for 16 x 16 that is 104 + (8
    // + 4) * 16 = 296 bytes; for 32 x 32 it is 104 + (16 + 4) * 32 = 744.
    EXPECT_EQ(size, 40 + 64 + (colourRow + maskRow) * height);
    // Checked before any pixel is read, so a truncated file gives one failure instead of an
    // out_of_range exception from at(). Width stays 0, so the result matches no real picture.
    if (offset + std::size_t(size) > file.size()) {
        ADD_FAILURE() << "image runs past the end of the file";
        return picture;
    }
    EXPECT_EQ(U32(file, offset), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(U32(file, offset + 4), std::uint32_t(width));
    // An icon's bitmap header counts the colour and mask bitmaps together in its height, so it
    // must be twice the directory height.
    EXPECT_EQ(U32(file, offset + 8), std::uint32_t(2 * height)) << "colour and mask bitmaps";
    EXPECT_EQ(U16(file, offset + 12), 1u);
    EXPECT_EQ(U16(file, offset + 14), 4u);
    EXPECT_EQ(U32(file, offset + 16), 0u) << "compression";
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(file.at(offset + 40 + 4 * i + k), kStandardPalette[i][k]) << "palette entry " << i;

    // Pixel data starts after the 40-byte header and the 64-byte palette; the mask follows the
    // last colour row.
    const std::size_t colours = offset + 40 + 64;
    const std::size_t mask = colours + colourRow * height;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
        // Both bitmaps are stored bottom row first, so output row y reads stored row height - 1 -
        // y, which gives the top-row-first order Picture promises.
        const int row = height - 1 - y;  // bottom-up
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pair = file.at(colours + row * colourRow + x / 2);
            // Two pixels per byte, with the even column in the high nibble: for x = 5 the byte is
            // 5 / 2 = 2 and its low nibble is used.
            const int index = x % 2 ? pair & 0x0F : pair >> 4;
            // A set mask bit marks a transparent pixel. Columns pack eight to a byte from the high
            // bit, so x = 10 tests bit 0x20 of byte 1.
            const bool transparent = file.at(mask + row * maskRow + x / 8) & (0x80 >> (x % 8));
            const std::uint8_t* bgr = kStandardPalette[index];
            // Palette entries are stored blue, green, red, so they are reversed into r, g, b.
            picture.pixels.push_back({transparent, bgr[2], bgr[1], bgr[0]});
            picture.colourIndex.push_back(index);
        }
    }
    return picture;
}

std::vector<Picture> DecodeIconFile(const std::vector<std::uint8_t>& file)
{
    std::vector<Picture> pictures;
    // The 6-byte header holds a reserved word, the type and the image count; anything shorter
    // cannot be an icon file.
    if (file.size() < 6) {
        ADD_FAILURE() << "no icon file";
        return pictures;
    }
    EXPECT_EQ(U16(file, 0), 0u);
    EXPECT_EQ(U16(file, 2), 1u) << "type: icon";
    const unsigned count = U16(file, 4);
    // Directory entries follow the header at 16-byte steps.
    for (unsigned i = 0; i < count; ++i)
        pictures.push_back(DecodeIconImage(file, 6 + 16 * i));
    return pictures;
}

// A pixel counts as transparent when its alpha is zero or when its colour equals the image's mask
// colour, whichever of the two the image carries.
Picture PictureOf(const wxImage& image)
{
    Picture picture;
    picture.width = image.GetWidth();
    picture.height = image.GetHeight();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            const bool transparent = (image.HasAlpha() && image.GetAlpha(x, y) == 0)
                                     || (image.HasMask() && r == image.GetMaskRed()
                                         && g == image.GetMaskGreen() && b == image.GetMaskBlue());
            picture.pixels.push_back({transparent, r, g, b});
        }
    return picture;
}

::testing::AssertionResult SamePicture(const Picture& expected, const Picture& actual)
{
    // Sizes are compared first, so the loop below only indexes two vectors that both hold width *
    // height pixels.
    if (expected.width != actual.width || expected.height != actual.height)
        return ::testing::AssertionFailure() << actual.width << "x" << actual.height << " instead of "
                                             << expected.width << "x" << expected.height;
    int opaque = 0, transparent = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        const Pixel& e = expected.pixels[i];
        const Pixel& a = actual.pixels[i];
        // Transparent pixels need only agree on being transparent; their colours are not compared.
        const bool same = e.transparent == a.transparent
                          && (e.transparent || (e.r == a.r && e.g == a.g && e.b == a.b));
        if (!same)
            return ::testing::AssertionFailure() << "pixel (" << i % expected.width << ", "
                                                 << i / expected.width << ") differs";
        ++(e.transparent ? transparent : opaque);
    }
    // Rejects all-opaque and all-transparent pictures, including a 0 x 0 one, so a lost mask or an
    // empty image cannot pass as a match.
    if (opaque == 0 || transparent == 0)
        return ::testing::AssertionFailure() << "a picture needs both opaque and transparent pixels";
    return ::testing::AssertionSuccess();
}

const std::vector<std::uint8_t>& IconFile()
{
    // Read once on first use and shared by every test.
    static const std::vector<std::uint8_t> file = ReadFile(VELLUMAR_ICON_FILE);
    return file;
}

// The order matches the icon file, as the tests below assume: index 0 is the 16-pixel picture and
// index 1 the 32-pixel one.
const char* const* const kPictures[2] = {vellumar16_xpm, vellumar32_xpm};

TEST(AppIcon, FileHoldsTheTwoPicturesWithMask)
{
    const std::vector<Picture> decoded = DecodeIconFile(IconFile());
    // ASSERT stops the test here, so decoded[1] is never read from a shorter vector.
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0].width, 16);
    EXPECT_EQ(decoded[1].width, 32);
    for (int i = 0; i < 2; ++i) {
        // The XPM is the expected side here, so its pixels decide whether both opaque and
        // transparent ones are present.
        EXPECT_TRUE(SamePicture(PictureOf(wxImage(kPictures[i])), decoded[i])) << "picture " << i;
        // Masked pixels must be black so that the screen shows through.
        for (std::size_t p = 0; p < decoded[i].pixels.size(); ++p)
            if (decoded[i].pixels[p].transparent) {
                EXPECT_EQ(decoded[i].colourIndex[p], 0) << "picture " << i << " pixel " << p;
            }
    }
}

TEST(AppIcon, FileIsUpToDateWithThePictures)
{
    // Rebuilds the icon bytes from the two XPMs and compares them with the file as a whole, so a
    // picture edited without regenerating the file fails here.
    std::vector<IndexedImage> images(2);
    std::string error;
    ASSERT_TRUE(ImageFromXpm(vellumar16_xpm, images[0], error)) << error;
    ASSERT_TRUE(ImageFromXpm(vellumar32_xpm, images[1], error)) << error;
    EXPECT_TRUE(IconFileBytes(images) == IconFile())
        << "run make_icon to rewrite resources/vellumar.ico from the XPMs";
}

TEST(AppIcon, XpmReaderRefusesColoursOutsideThePalette)
{
    // Each XPM breaks one rule: a colour outside the 16-entry palette, a row shorter than the
    // declared width of 2, and a pixel code that has no colour line. Each must return false and
    // leave an error message.
    const char* const offPalette[] = {"2 1 2 1", "  c None", "a c #123456", "a "};
    const char* const shortRow[] = {"2 1 1 1", "a c #FFFFFF", "a"};
    const char* const unknownCode[] = {"2 1 1 1", "a c #FFFFFF", "ab"};
    for (const char* const* xpm : {offPalette, shortRow, unknownCode}) {
        IndexedImage image;
        std::string error;
        EXPECT_FALSE(ImageFromXpm(xpm, image, error)) << xpm[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(AppIcon, BuiltInBundleAnswersToItsName)
{
    const std::vector<Picture> decoded = DecodeIconFile(IconFile());
    ASSERT_EQ(decoded.size(), 2u);
    // Three spellings that differ only in case must all resolve to the same two-picture bundle.
    for (const char* name : {"vellumar", "VELLUMAR", "Vellumar"}) {
        const wxIconBundle bundle = LoadAppIcon(name);
        ASSERT_EQ(bundle.GetIconCount(), 2u) << name;
        for (int i = 0; i < 2; ++i) {
            const int size = i == 0 ? 16 : 32;
            const wxIcon icon = bundle.GetIconOfExactSize(wxSize(size, size));
            ASSERT_TRUE(icon.IsOk()) << name << " " << size;
            wxBitmap bitmap;
            // Copied to a bitmap and converted to an image so PictureOf can read its mask or
            // alpha. Here the decoded icon file is the expected side.
            bitmap.CopyFromIcon(icon);
            EXPECT_TRUE(SamePicture(decoded[i], PictureOf(bitmap.ConvertToImage()))) << name << " " << size;
        }
    }
    // Names that are not the product name apart from case, such as one with a trailing blank or a
    // file extension, must give an empty bundle.
    for (const char* name : {"", "other", "vellumar ", "vellumar.ico"})
        EXPECT_TRUE(LoadAppIcon(name).IsEmpty()) << "\"" << name << "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Created after InitGoogleTest has removed its own flags from argc and argv, so the toolkit
    // sees only the arguments that remain.
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return 1;
    return RUN_ALL_TESTS();
}
