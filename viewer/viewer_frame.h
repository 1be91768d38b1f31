// The main window: menu bar, toolbar with the book and chapter lists and the
// Go tool, the text view and a three-field status bar.
#pragma once

#include <wx/wx.h>

class ViewerFrame : public wxFrame
{
public:
    ViewerFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos, const wxSize& size, long style);

    void DoGiveHelp(const wxString& help, bool show) override;

private:
    void BuildMenuBar();
    void BuildToolBar();
    void BuildTextView();

    void OnQuit(wxCommandEvent& event);
    void OnReadme(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnBookSelected(wxCommandEvent& event);
    void OnGo(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
