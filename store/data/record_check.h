// The generator's own reading of the records that it builds, so that it can
// check them before writing them out. Plain C++ on the store's code tables:
// it reads a record as the program's decoder does, without the toolkit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Nibbles that the decoder stores for `record`: two for every byte up to and
// including the one that completes a run of three F nibbles. 0 when the
// record holds no such run, so that the decoder would read past its end.
std::size_t NibblesRead(const std::vector<unsigned char>& record);

// The text of `record`: its codes up to the end code, within the bytes that
// NibblesRead counts (or the whole record when it counts none), with every
// word symbol expanded in table order.
std::string DecodeRecord(const std::vector<unsigned char>& record);
