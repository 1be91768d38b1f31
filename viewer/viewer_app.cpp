#include "viewer_app.h"

#include "app_icon.h"
#include "module_state.h"
#include "texts.h"
#include "viewer_frame.h"

// The module's objects, built in this order before the toolkit starts and
// destroyed in the reverse order after it has finished.
wxString g_currentText;
// The fixed-pitch family, so that the readme's columns line up; on GTK it
// maps to the "Monospace" face.
wxFont g_viewFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                  false, wxEmptyString, wxFONTENCODING_DEFAULT);
wxString g_bookNames[kBookCount] = {
#define BOOK(b) wxString(g_bookNameTexts[b])
    BOOK(0),  BOOK(1),  BOOK(2),  BOOK(3),  BOOK(4),  BOOK(5),  BOOK(6),  BOOK(7),
    BOOK(8),  BOOK(9),  BOOK(10), BOOK(11), BOOK(12), BOOK(13), BOOK(14), BOOK(15),
    BOOK(16), BOOK(17), BOOK(18), BOOK(19), BOOK(20), BOOK(21), BOOK(22), BOOK(23),
    BOOK(24), BOOK(25), BOOK(26), BOOK(27), BOOK(28), BOOK(29), BOOK(30), BOOK(31),
    BOOK(32), BOOK(33), BOOK(34), BOOK(35), BOOK(36), BOOK(37), BOOK(38), BOOK(39),
    BOOK(40), BOOK(41), BOOK(42), BOOK(43), BOOK(44), BOOK(45), BOOK(46), BOOK(47),
    BOOK(48), BOOK(49), BOOK(50), BOOK(51), BOOK(52), BOOK(53), BOOK(54), BOOK(55),
    BOOK(56), BOOK(57), BOOK(58), BOOK(59), BOOK(60), BOOK(61), BOOK(62), BOOK(63),
    BOOK(64), BOOK(65),
#undef BOOK
};
wxString g_initialChapters[1] = {""};
wxString g_readmeText(kReadmeText);

wxChoice* g_bookChoice = nullptr;
wxChoice* g_chapterChoice = nullptr;
wxTextCtrl* g_textView = nullptr;
int g_selectedBook = 0;
int g_selectedChapter = 0;

bool ViewerApp::OnInit()
{
    ViewerFrame* frame = new ViewerFrame(nullptr, wxID_ANY, "Vellumar - a KJV Bible Viewer",
                                         wxPoint(10, 20), wxSize(620, 300),
                                         wxDEFAULT_FRAME_STYLE);
    // The resource name is matched without regard to case, as on Windows.
    frame->SetIcons(LoadAppIcon("vellumar"));
    frame->Show(true);
    return true;
}

int ViewerApp::OnExit()
{
    return 0;
}

// Last in the module, so that registering the application follows the
// objects above. The tests build this file again without an entry point.
#ifdef VELLUMAR_NO_MAIN
wxIMPLEMENT_APP_NO_MAIN(ViewerApp);
#else
wxIMPLEMENT_APP(ViewerApp);
#endif
