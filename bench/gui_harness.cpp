/*
 * Drives the viewer from inside the process. StartViewer installs an aborting assertion handler,
 * starts the toolkit and the application, and waits for an active top-level frame. The action
 * helpers then raise the events that the controls' handlers expect. Pump and WaitUntil let the
 * resulting events and idle handlers run. StopViewer destroys the frame and cleans the toolkit up.
 */
#include "gui_harness.h"

#include <wx/choice.h>
#include <wx/toolbar.h>

#include <chrono>
#include <cstdlib>

#include "ids.h"
#include "module_state.h"

namespace {

void Pick(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    // SetSelection alone raises no event, so the change event is sent by hand to run the viewer's
    // handler as a user's pick would.
    choice->SendSelectionChangedEvent(wxEVT_CHOICE);
}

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
    // Installed before the toolkit starts, so assertions raised during start-up and OnInit also
    // abort.
    wxSetAssertHandler(AbortOnAssert);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return nullptr;
    wxFrame* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
    if (!frame || !WaitUntil([frame] { return frame->IsActive(); }))
        return nullptr;
    Pump();
    return frame;
}

void StopViewer(wxFrame* frame)
{
    frame->Destroy();
    WaitUntil([] { return wxTopLevelWindows.empty(); });
    wxEntryCleanup();
}

void Pump()
{
    wxYield();
    // Sends idle events; the second yield handles whatever those idle handlers queue.
    wxTheApp->ProcessIdle();
    wxYield();
}

bool WaitUntil(const std::function<bool()>& condition)
{
    const double giveUp = Now() + 30;
    while (!condition()) {
        if (Now() > giveUp)
            return false;
        wxYield();
        wxMilliSleep(2);
    }
    return true;
}

void PickBook(int book)
{
    Pick(g_bookChoice, book);
}

void PickChapter(int chapter)
{
    Pick(g_chapterChoice, chapter);
}

void ClickGo(wxFrame* frame)
{
    frame->GetToolBar()->OnLeftClick(ID_GO, false);
}

void ChooseMenuItem(wxFrame* frame, int id)
{
    wxMenu* menu = nullptr;
    if (frame->GetMenuBar()->FindItem(id, &menu))
        menu->SendEvent(id);
}

double Now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
