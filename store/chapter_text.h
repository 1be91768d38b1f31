// Assembles the text of one chapter, one "chapter:verse text" line a verse.
#pragma once

#include <wx/string.h>

// Book index 0..65 and chapter index below ChapterCount(book); outside that
// the result is empty.
wxString ChapterText(int book, int chapter);
