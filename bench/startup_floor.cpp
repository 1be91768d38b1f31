// The floor for start-up measurements: the viewer's main window as the
// toolkit builds it (menu bar, toolbar with two empty lists and the Go
// tool, an empty read-only text view in a fitted sizer, a three-field
// status bar), with no book names, no readme and no verse data.
//
// To see what each piece of the viewer's content adds, options put one back:
//   --books   the 66 book names in the book list
//   --readme  the readme in the text view
//   --icon    the application icon
#include <wx/wx.h>

#include "app_icon.h"
#include "books.h"
#include "go_icon.h"
#include "texts.h"

namespace {

bool g_withBooks = false;
bool g_withReadme = false;
bool g_withIcon = false;

class FloorFrame : public wxFrame
{
public:
    FloorFrame()
        : wxFrame(nullptr, wxID_ANY, "Start-up floor", wxPoint(10, 20), wxSize(620, 300))
    {
        wxMenuBar* menuBar = new wxMenuBar;
        wxMenu* fileMenu = new wxMenu;
        fileMenu->Append(wxID_EXIT, "&Quit\tCtrl-Q", "Exit the application");
        menuBar->Append(fileMenu, "&File");
        wxMenu* helpMenu = new wxMenu;
        helpMenu->Append(wxID_HELP, "&Readme", "Readme and help information");
        helpMenu->Append(wxID_ABOUT, "&About", "About");
        menuBar->Append(helpMenu, "&Help");
        SetMenuBar(menuBar);

        wxToolBar* toolBar = CreateToolBar(wxNO_BORDER | wxTB_HORIZONTAL);
        toolBar->SetMargins(0, 0);
        wxArrayString names;
        if (g_withBooks)
            for (const char* name : g_bookNameTexts)
                names.Add(name);
        wxChoice* books = new wxChoice(toolBar, wxID_ANY, wxDefaultPosition, wxSize(100, -1), names);
        books->SetToolTip("select bible book");
        toolBar->AddControl(books);
        wxChoice* chapters = new wxChoice(toolBar, wxID_ANY, wxDefaultPosition, wxSize(100, -1));
        chapters->SetToolTip("select bible chapter");
        toolBar->AddControl(chapters);
        toolBar->AddTool(wxID_FORWARD, wxEmptyString, wxBitmap(g_goIconXpm), wxNullBitmap,
                         wxITEM_NORMAL, "go to selected bible reference", wxEmptyString);
        toolBar->Realize();

        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        wxTextCtrl* view = new wxTextCtrl(this, wxID_ANY, g_withReadme ? kReadmeText : "",
                                          wxDefaultPosition, wxSize(620, 300),
                                          wxTE_MULTILINE | wxTE_READONLY);
        view->SetToolTip("right-click for text options menu");
        // As the viewer does: the window's own SetFont styles the whole
        // control, where the text control's would write the text again.
        view->wxWindow::SetFont(
            wxFont(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        sizer->Add(view, 1, wxEXPAND);
        SetAutoLayout(true);
        SetSizer(sizer);
        sizer->Fit(this);

        CreateStatusBar(3, wxST_SIZEGRIP);
        view->SetMinSize(GetClientSize());
    }
};

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        for (int i = 1; i < argc; ++i) {
            g_withBooks |= argv[i] == "--books";
            g_withReadme |= argv[i] == "--readme";
            g_withIcon |= argv[i] == "--icon";
        }
        FloorFrame* frame = new FloorFrame;
        if (g_withIcon)
            frame->SetIcons(LoadAppIcon("vellumar"));
        frame->Show(true);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(FloorApp);
