// What the main window's builders and handlers share. Defined, in this
// order, in viewer_app.cpp.
#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include "books.h"

class wxChoice;
class wxTextCtrl;

extern wxString g_currentText;
extern wxFont g_viewFont;
extern wxString g_bookNames[kBookCount];
extern wxString g_initialChapters[1];
extern wxString g_readmeText;

// Not owned: the toolbar owns the lists, the frame the text view.
extern wxChoice* g_bookChoice;
extern wxChoice* g_chapterChoice;
extern wxTextCtrl* g_textView;

// Last selection read from each list; -1 when the list had none.
extern int g_selectedBook;
extern int g_selectedChapter;
