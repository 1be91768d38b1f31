// The built-in verse data, generated from data/kjv.txt at build time.
#pragma once

#include <cstddef>

#include "books.h"

// Entry v - 1 points at the record of running verse v; identical verse
// texts share one record.
extern const unsigned char* const g_verseRecords[kVerseTotal];

// The records, each followed by one zero byte, in order of first use.
// Reached by the program only through g_verseRecords; exposed for checks.
extern const unsigned char g_recordPool[];
extern const std::size_t g_recordPoolSize;
