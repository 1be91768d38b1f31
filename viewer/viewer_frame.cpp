#include "viewer_frame.h"

#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "chapter_text.h"
#include "go_icon.h"
#include "ids.h"
#include "module_state.h"
#include "texts.h"

namespace {
const char kAboutCaption[] = "About Vellumar";
}

// The size entry names the toolkit's own frame size handler, which the base
// tables map the same way: on every resize it lays out the sizer, because
// auto layout is on, and so the view fills the client area.
wxBEGIN_EVENT_TABLE(ViewerFrame, wxFrame)
    EVT_MENU(ID_QUIT, ViewerFrame::OnQuit)
    EVT_MENU(ID_README, ViewerFrame::OnReadme)
    EVT_MENU(ID_ABOUT, ViewerFrame::OnAbout)
    EVT_CHOICE(ID_BOOK, ViewerFrame::OnBookSelected)
    EVT_MENU(ID_GO, ViewerFrame::OnGo)
    EVT_CLOSE(ViewerFrame::OnCloseWindow)
    EVT_SIZE(wxTopLevelWindowBase::OnSize)
wxEND_EVENT_TABLE()

ViewerFrame::ViewerFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, wxFrameNameStr)
{
    BuildMenuBar();
    BuildToolBar();
    BuildTextView();

    CreateStatusBar(3, wxST_SIZEGRIP, 0, "status_line");
    // The status bar takes its height out of the fitted area. GTK, which
    // learns the decorations' size only when the window is shown, fits the
    // window to the sizer again at that point, and would grow it by the
    // bar's height; the view's minimum is therefore lowered to what the bar
    // leaves it.
    g_textView->SetMinSize(GetClientSize());
    SetStatusText("Welcome to Vellumar!", 0);
}

void ViewerFrame::BuildMenuBar()
{
    wxMenuBar* menuBar = new wxMenuBar;

    wxMenu* fileMenu = new wxMenu;
    fileMenu->Append(ID_QUIT, "&Quit\tCtrl-Q", "Exit the application");
    menuBar->Append(fileMenu, "&File");

    wxMenu* helpMenu = new wxMenu;
    helpMenu->Append(ID_README, "&Readme", "Readme and help information");
    helpMenu->Append(ID_ABOUT, "&About", kAboutCaption);
    menuBar->Append(helpMenu, "&Help");

    SetMenuBar(menuBar);

    // GTK reports no highlight for a menu title, only that its menu opened
    // (by a click on the title, by moving across the bar, or from the
    // keyboard just before the first item is highlighted). The help of a
    // highlighted title, an empty field 0, is given there instead, straight
    // to the toolkit: DoGiveHelp below ignores an empty help outside a menu.
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        wxFrame::DoGiveHelp(wxEmptyString, true);
        event.Skip();
    });
}

void ViewerFrame::BuildToolBar()
{
    wxToolBar* toolBar = CreateToolBar(wxNO_BORDER | wxTB_HORIZONTAL, wxID_ANY, "toolbar");
    toolBar->SetMargins(0, 0);

    g_bookChoice = new wxChoice(toolBar, ID_BOOK, wxDefaultPosition, wxSize(100, -1),
                                kBookCount, g_bookNames, 0, wxDefaultValidator, "choice");
    g_bookChoice->SetToolTip("select bible book");
    toolBar->AddControl(g_bookChoice);

    g_chapterChoice = new wxChoice(toolBar, ID_CHAPTER, wxDefaultPosition, wxSize(100, -1),
                                   1, g_initialChapters, 0, wxDefaultValidator, "choice");
    g_chapterChoice->SetToolTip("select bible chapter");
    toolBar->AddControl(g_chapterChoice);

    const wxBitmap goBitmap(g_goIconXpm);
    toolBar->AddTool(ID_GO, wxEmptyString, goBitmap, wxNullBitmap, wxITEM_NORMAL,
                     "go to selected bible reference", wxEmptyString);
    toolBar->Realize();
}

void ViewerFrame::BuildTextView()
{
    g_currentText = g_readmeText;

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    g_textView = new wxTextCtrl(this, ID_TEXT, g_currentText, wxDefaultPosition,
                                wxSize(620, 300), wxTE_MULTILINE | wxTE_READONLY,
                                wxDefaultValidator, wxTextCtrlNameStr);
    g_textView->SetToolTip("right-click for text options menu");
    // The window's own SetFont styles the whole native control. The text
    // control's override would, on GTK, take the text out and write it back
    // tagged with the font, which costs a second layout of the readme and
    // leaves the caret, and so the view, at its end.
    g_textView->wxWindow::SetFont(g_viewFont);
    // The toolkit rejects centring next to wxEXPAND (it has no effect
    // there anyway), so the item gets wxEXPAND alone; the layout is the same.
    sizer->Add(g_textView, 1, wxEXPAND | wxALL, 0);

    SetAutoLayout(true);
    SetSizer(sizer);
    sizer->Fit(this);
}

// Menu help and tool help both come here. The toolkit also "shows" a
// tool's long help when the pointer enters the tool, even an empty one,
// which would blank field 0 while the pointer rests on Go: outside a menu,
// an empty help leaves the status bar alone. And when a menu closes the
// toolkit would put back the text that field 0 held before; menu help is
// to leave field 0 empty instead, so that saved text is dropped first.
void ViewerFrame::DoGiveHelp(const wxString& help, bool show)
{
    const bool menuHelpShown = !m_oldStatusText.empty();
    if (show && help.empty() && !menuHelpShown)
        return;
    if (!show)
        m_oldStatusText.clear();
    wxFrame::DoGiveHelp(help, show);
}

void ViewerFrame::OnQuit(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

void ViewerFrame::OnReadme(wxCommandEvent& WXUNUSED(event))
{
    g_currentText = g_readmeText;
    // Emptied first, so that the text is written anew even when it is on view.
    g_textView->Clear();
    g_textView->SetValue(g_currentText);
    SetStatusText("Currently viewing:", 0);
    SetStatusText("Vellumar Readme", 1);
    SetStatusText("", 2);
}

// GTK 3's own message box no longer draws an icon for wxICON_INFORMATION.
// The toolkit's generic box, made from the same arguments, draws the art
// provider's information icon.
void ViewerFrame::OnAbout(wxCommandEvent& WXUNUSED(event))
{
    wxGenericMessageDialog dialog(this, kAboutText, kAboutCaption,
                                  wxOK | wxCENTRE | wxICON_INFORMATION, wxDefaultPosition);
    dialog.ShowModal();
}

void ViewerFrame::OnBookSelected(wxCommandEvent& WXUNUSED(event))
{
    g_selectedBook = g_bookChoice->GetSelection();
    if (g_selectedBook == wxNOT_FOUND)
        return;

    g_chapterChoice->Clear();
    for (std::uint16_t i = 0; i < ChapterCount(g_selectedBook); ++i) {
        wxString label;
        label.Printf("Chapter %d", i + 1);
        g_chapterChoice->Append(label);
    }
}

void ViewerFrame::OnGo(wxCommandEvent& WXUNUSED(event))
{
    g_selectedBook = g_bookChoice->GetSelection();
    g_selectedChapter = g_chapterChoice->GetSelection();
    if (g_selectedBook == wxNOT_FOUND)
        return;
    if (g_selectedChapter == wxNOT_FOUND)
        return;

    g_currentText = ChapterText(g_selectedBook, g_selectedChapter);
    // Emptied first, so that the text is written anew even when it is on view.
    g_textView->Clear();
    g_textView->SetValue(g_currentText);
    SetStatusText("Currently viewing:", 0);
    SetStatusText(g_bookChoice->GetString(g_selectedBook), 1);
    SetStatusText(g_chapterChoice->GetString(g_selectedChapter), 2);
}

void ViewerFrame::OnCloseWindow(wxCloseEvent& WXUNUSED(event))
{
    Destroy();
}
