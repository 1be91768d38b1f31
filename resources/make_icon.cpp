// Writes vellumar.ico from the two XPM pictures:
//   make_icon resources/vellumar.ico
// Run it after editing either picture and commit the result.

#include "icon_file.h"

#include <cstdio>

#include "vellumar16.xpm"
#include "vellumar32.xpm"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    std::vector<IndexedImage> images(2);
    std::string error;
    if (!ImageFromXpm(vellumar16_xpm, images[0], error) || !ImageFromXpm(vellumar32_xpm, images[1], error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> bytes = IconFileBytes(images);
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
