#include "viewer_driver.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include <cstdio>

#include "ids.h"
#include "module_state.h"
#include "timing.h"

namespace {

void Pick(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    choice->SendSelectionChangedEvent(wxEVT_CHOICE);
}

} // namespace

void Pump()
{
    // Bounded: a window may ask for idle time on every pass.
    for (int pass = 0; pass < 100; ++pass) {
        // The answers to what was asked of the server are queued once it
        // has answered a round trip.
        XSync(wxGetX11Display(), False);
        wxYield();
        if (!wxTheApp->Pending() && !wxTheApp->ProcessIdle())
            return;
    }
}

bool WaitUntil(const std::function<bool()>& condition, const char* what)
{
    constexpr double kDeadline = 30;
    const double giveUp = Now() + kDeadline;
    while (!condition()) {
        if (Now() > giveUp) {
            std::fprintf(stderr, "gave up after %.0f s waiting for %s\n", kDeadline, what);
            return false;
        }
        Pump();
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

bool ChooseMenuItem(wxFrame* frame, int id)
{
    wxMenu* menu = nullptr;
    if (!frame->GetMenuBar()->FindItem(id, &menu))
        return false;
    menu->SendEvent(id);
    return true;
}
