// The 66 books and the two index tables that lead from a book and a chapter
// to a range of running verse numbers. Plain C++, no toolkit.
#pragma once

#include <cstdint>

constexpr int kBookCount = 66;
constexpr int kChapterTotal = 1189;
constexpr int kVerseTotal = 31102;

// Zero-terminated names in canonical order, Genesis = 0 .. Revelation = 65.
extern const char* const g_bookNameTexts[kBookCount];

// Entry b: running chapter number of chapter 1 of book b; entry 66 is 1190.
extern const std::uint16_t g_bookFirstChapter[kBookCount + 1];

// Entry k - 1: running verse number of verse 1 of running chapter k;
// entry 1189 is 31103. Generated from the source text at build time.
extern const std::uint16_t g_chapterFirstVerse[kChapterTotal + 1];

// Chapters of a book; 0 for a book index outside 0..65.
std::uint16_t ChapterCount(int book);
