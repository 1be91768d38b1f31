#include "viewer_session.h"

#include <cstdlib>

namespace {

// A toolkit assertion is a fault in what is measured: stop at once.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    wxFprintf(stderr, "toolkit assertion %s in %s (%s:%d): %s\n", cond, func, file, line, msg);
    std::abort();
}

} // namespace

wxFrame* StartViewer(int& argc, char** argv)
{
    wxSetAssertHandler(AbortOnAssert);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return nullptr;
    wxFrame* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
    if (!frame || !WaitUntil([frame] { return frame->IsActive(); }, "the main window to be active"))
        return nullptr;
    Pump();
    return frame;
}

void StopViewer(wxFrame* frame)
{
    frame->Destroy();
    WaitUntil([] { return wxTopLevelWindows.empty(); }, "the main window to be gone");
    wxEntryCleanup();
}
