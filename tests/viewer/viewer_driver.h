// Works the in-process viewer through the toolkit's own event paths, for
// the GUI tests and the in-process benchmarks alike.
#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxFrame;

// Handles everything pending until the toolkit is idle: the X server has
// answered every request made so far, no event is queued and no window
// asks for more idle time.
void Pump();

// Pumps until the condition holds. Gives up after 30 s with a line on
// stderr naming what it waited for, and returns false, so that a caller
// fails instead of hanging.
bool WaitUntil(const std::function<bool()>& condition, const char* what);

// The user picks an entry: the list's selection changes and the list sends
// its selection event, as the native control's callback does.
void PickBook(int book);
void PickChapter(int chapter);
// The toolbar's click on the Go tool, as its native button reports it.
void ClickGo(wxFrame* frame);
// A menu item chosen: its menu sends the command, as on activation; false
// if the menu bar has no such item.
bool ChooseMenuItem(wxFrame* frame, int id);

// What the X server shows, read back from outside the toolkit.
// The screen rectangle of a popup menu on view (a mapped window that its
// toolkit marks as a popup menu), or an empty one if none is.
wxRect ShownPopupMenu();
// How many different colours the screen shows inside the rectangle.
int ScreenColours(const wxRect& rect);
// The title of the window that the window manager holds active, or an
// empty text if none is.
wxString ActiveWindowTitle();
// Where that window stands on screen as the X server has it: its frame with
// the window manager's decorations, and the window inside them. Both empty
// if no window is active.
struct WindowOnScreen
{
    wxRect frame;
    wxRect inside;
};
WindowOnScreen ActiveWindowOnScreen();
