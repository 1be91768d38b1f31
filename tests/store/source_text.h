// The committed source text, read once for the tests that compare with it.
#pragma once

#include <string>
#include <vector>

struct SourceVerse {
    std::string reference;  // "Genesis 1:1"
    std::string text;
};

// Running verse v at v - 1.
const std::vector<SourceVerse>& SourceVerses();

// Running verse number of a book index and a 1-based chapter and verse.
int RunningVerse(int book, int chapter, int verse);
