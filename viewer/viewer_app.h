// The application object: builds and shows the main window.
#pragma once

#include <wx/wx.h>

class ViewerApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(ViewerApp);
