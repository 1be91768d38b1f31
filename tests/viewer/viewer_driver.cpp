/*
 * Drives the in-process viewer and reads back what the X server shows. The pick, click and menu
 * helpers raise the same events that the native controls would. Pump and WaitUntil run the
 * toolkit's loop until it settles or until a condition holds. The screen queries talk to Xlib
 * directly on the toolkit's display, each under an IgnoringXErrors. A window that vanishes
 * mid-query then yields an empty result instead of an error report.
 */
#include "viewer_driver.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "ids.h"
#include "module_state.h"
#include "timing.h"

namespace {

// Asks the X server without the toolkit's error handler: a window that
// vanishes between being listed and being asked about makes the server
// answer with an error, and such a window is simply not counted.
class IgnoringXErrors
{
public:
    explicit IgnoringXErrors(Display* display)
        : m_display(display)
    {
        // Flushes earlier requests first, so their errors still reach the previous handler; only
        // the requests made while this object lives are ignored.
        XSync(m_display, False);
        m_previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~IgnoringXErrors()
    {
        // Syncs again before restoring, so that errors from requests made under this object arrive
        // while the ignoring handler is still installed.
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    // Copying is deleted because a copy's destructor would restore the handler a second time.
    IgnoringXErrors(const IgnoringXErrors&) = delete;
    IgnoringXErrors& operator=(const IgnoringXErrors&) = delete;

private:
    Display* m_display;
    XErrorHandler m_previous = nullptr;
};

// True if the window's _NET_WM_WINDOW_TYPE list, read up to 16 atoms, holds the popup-menu type;
// false if the property is missing or unreadable.
bool IsPopupMenu(Display* display, Window window)
{
    const Atom typeProperty = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom popupMenu = XInternAtom(display, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool isPopupMenu = false;
    if (XGetWindowProperty(display, window, typeProperty, 0, 16, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success && data) {
        const Atom* types = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            isPopupMenu = isPopupMenu || types[i] == popupMenu;
        XFree(data);
    }
    return isPopupMenu;
}

// A text property of a window (UTF-8), or an empty text.
wxString WindowText(Display* display, Window window, const char* name)
{
    const Atom type = XInternAtom(display, "UTF8_STRING", False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string value;
    // Asks for up to 1024 32-bit units, which is 4096 bytes, of the property. A value of another
    // type or format is left as empty text.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                           type, &actualType, &format, &count, &after, &data) == Success &&
        data) {
        if (actualType == type && format == 8)
            value.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return wxString::FromUTF8(value.data(), value.size());
}

// SetSelection alone raises no event, so the selection event is sent explicitly and reaches the
// same handler as a user's choice.
void Pick(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    choice->SendSelectionChangedEvent(wxEVT_CHOICE);
}

} // namespace

// Each pass syncs, yields and stops as soon as nothing is pending and no window asks for more idle
// processing; after 100 passes it returns anyway.
void Pump()
{
    // Bounded: a window may ask for idle time on every pass.
    for (int pass = 0; pass < 100; ++pass) {
        // The answers to what was asked of the server are queued once it
        // has answered a round trip.
        XSync(wxGetX11Display(), False);
        wxYield();
        // ProcessIdle returns true while some handler requests more idle events, so only a pass
        // that leaves both the queue and the idle requests empty ends the loop.
        if (!wxTheApp->Pending() && !wxTheApp->ProcessIdle())
            return;
    }
}

// The condition is checked before any pumping, so one that already holds returns true at once;
// otherwise each round pumps and then sleeps 2 ms.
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
    // OnLeftClick is how the toolbar reports a tool click; the second argument is the toggle
    // state, false for this tool.
    frame->GetToolBar()->OnLeftClick(ID_GO, false);
}

bool ChooseMenuItem(wxFrame* frame, int id)
{
    wxMenu* menu = nullptr;
    // FindItem searches every menu of the bar and hands back the menu that holds the item, so the
    // command starts from that menu.
    if (!frame->GetMenuBar()->FindItem(id, &menu))
        return false;
    menu->SendEvent(id);
    return true;
}

// Takes the first viewable popup menu among the root's children, in XQueryTree's bottom-to-top
// stacking order.
wxRect ShownPopupMenu()
{
    Display* display = wxGetX11Display();
    const IgnoringXErrors ignoring(display);
    wxRect shown;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Popup menus are override-redirect, so they stay children of the root.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        // A zero-sized match leaves shown empty, so the search goes on past it.
        for (unsigned int i = 0; i < count && shown.IsEmpty(); ++i) {
            XWindowAttributes attributes;
            // Window coordinates are relative to the parent, which is the root here, so they are
            // already screen coordinates.
            if (XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable && IsPopupMenu(display, children[i]))
                shown = wxRect(attributes.x, attributes.y, attributes.width, attributes.height);
        }
        XFree(children);
    }
    return shown;
}

// The rectangle is clipped to the screen first: one at x -10 and 30 wide becomes x 0 and 20 wide.
// Nothing on screen, or a failed read, gives 0.
int ScreenColours(const wxRect& rect)
{
    Display* display = wxGetX11Display();
    const wxRect onScreen =
        rect.Intersect(wxRect(0, 0, DisplayWidth(display, DefaultScreen(display)),
                              DisplayHeight(display, DefaultScreen(display))));
    if (onScreen.IsEmpty())
        return 0;
    // The image is taken only after clipping, so the request stays inside the root window.
    const IgnoringXErrors ignoring(display);
    XImage* image = XGetImage(display, DefaultRootWindow(display), onScreen.x, onScreen.y,
                              onScreen.width, onScreen.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    // Counts distinct raw pixel values: a blank area gives 1, and anything drawn in two or more
    // colours gives more.
    std::set<unsigned long> colours;
    for (int y = 0; y < onScreen.height; ++y)
        for (int x = 0; x < onScreen.width; ++x)
            colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return static_cast<int>(colours.size());
}

namespace {

// The window that the window manager holds active, or None.
Window ActiveWindow(Display* display)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        // Only a single 32-bit window value is taken; any other reply leaves None.
        if (type == XA_WINDOW && format == 32 && count == 1)
            active = *reinterpret_cast<const Window*>(data);
        XFree(data);
    }
    return active;
}

} // namespace

wxString ActiveWindowTitle()
{
    Display* display = wxGetX11Display();
    const IgnoringXErrors ignoring(display);
    const Window active = ActiveWindow(display);
    // With no active window the title is empty text.
    if (active == None)
        return wxString();
    return WindowText(display, active, "_NET_WM_NAME");
}

WindowOnScreen ActiveWindowOnScreen()
{
    Display* display = wxGetX11Display();
    const IgnoringXErrors ignoring(display);
    const Window active = ActiveWindow(display);
    // The window's origin is translated to root coordinates; failing that, or with no active
    // window, both rectangles come back empty.
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = None;
    if (active == None || !XGetWindowAttributes(display, active, &attributes) ||
        !XTranslateCoordinates(display, active, DefaultRootWindow(display), 0, 0, &x, &y,
                               &child))
        return WindowOnScreen();
    // The decorations' widths: left, right, top, bottom.
    long extents[4] = {0, 0, 0, 0};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Without _NET_FRAME_EXTENTS the extents stay zero, and the frame equals the inside.
    if (XGetWindowProperty(display, active, XInternAtom(display, "_NET_FRAME_EXTENTS", False),
                           0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 4)
            std::copy_n(reinterpret_cast<const long*>(data), 4, extents);
        XFree(data);
    }
    const wxRect inside(x, y, attributes.width, attributes.height);
    // With the origin at (10, 50), a 620 x 400 window and extents {2, 2, 28, 2}, the frame is at
    // (8, 22) and measures 624 x 430.
    return {wxRect(x - extents[0], y - extents[2], inside.width + extents[0] + extents[1],
                   inside.height + extents[2] + extents[3]),
            inside};
}
