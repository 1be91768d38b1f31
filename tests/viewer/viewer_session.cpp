/*
 * Starts and stops the toolkit and the viewer outside the test runner, using the driver's waits so
 * that each step either finishes or reports on stderr.
 */
#include "viewer_session.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A toolkit assertion is a fault in what runs: stop at once.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    wxFprintf(stderr, "toolkit assertion %s in %s (%s:%d): %s\n", cond, func, file, line, msg);
    std::abort();
}

} // namespace

wxFrame* StartViewer(int& argc, char** argv)
{
    // Installed before startup, so an assertion during startup already aborts.
    wxSetAssertHandler(AbortOnAssert);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the toolkit or the viewer did not start\n");
        return nullptr;
    }
    wxFrame* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
    if (!frame) {
        std::fprintf(stderr, "the viewer has no main window\n");
        return nullptr;
    }
    if (!WaitUntil([frame] { return frame->IsActive(); }, "the main window to be active"))
        return nullptr;
    Pump();
    return frame;
}

bool StopViewer(wxFrame* frame)
{
    frame->Destroy();
    const bool gone =
        WaitUntil([] { return wxTopLevelWindows.empty(); }, "the main window to be gone");
    // Cleanup runs even when the window did not go; the return value reports that.
    wxEntryCleanup();
    return gone;
}
