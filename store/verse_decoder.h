// Turns one verse record into the text of its verse.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

#include "verse_code.h"

// Work buffer of the decoder: one nibble per entry, kNibbleCapacity of them.
// Unpacking stops when it is full, so a record that lacks its closing run of
// F nibbles cannot write past it; no built-in record needs more than 532.
extern std::uint8_t g_nibbles[kNibbleCapacity];

// Decodes the record at `record` (read up to the byte that completes a run
// of three F nibbles) and expands its word symbols. Not reentrant.
wxString DecodeVerse(const unsigned char* record);
