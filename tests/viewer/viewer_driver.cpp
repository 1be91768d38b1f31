#include "viewer_driver.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <chrono>

#include "ids.h"
#include "module_state.h"

namespace {

void Pick(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    choice->SendSelectionChangedEvent(wxEVT_CHOICE);
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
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

bool ChooseMenuItem(wxFrame* frame, int id)
{
    wxMenu* menu = nullptr;
    if (!frame->GetMenuBar()->FindItem(id, &menu))
        return false;
    menu->SendEvent(id);
    return true;
}
