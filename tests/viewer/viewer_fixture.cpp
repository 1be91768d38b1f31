/*
 * Implements the viewer test fixture and its helpers on top of the driver. SetUp builds a main
 * window through the application's OnInit when none exists and waits until it is active. TearDown
 * destroys that window and waits until no top-level window is left, so each test starts on a fresh
 * one. ShowDialog installs a DialogWatch, a modal-dialog hook whose timer runs inside the dialog's
 * own event loop. The timer records what the dialog shows into a ShownDialog and then closes it.
 */
#include "viewer_fixture.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>

#include "module_state.h"
#include "timing.h"
#include "viewer_app.h"
#include "viewer_driver.h"

namespace {
// Written by RecordStartupState and handed out by GetStartupState; tests see whatever was recorded
// last.
StartupState g_startupState;

// Appends every descendant depth first, each window before its own children.
void CollectChildren(wxWindow* window, std::vector<wxWindow*>* all)
{
    for (wxWindow* child : window->GetChildren()) {
        all->push_back(child);
        CollectChildren(child, all);
    }
}

// Watches the modal dialogs that open while it lives. The dialog's own
// event loop runs the timer, which looks at the dialog once it is shown.
class DialogWatch : public wxModalDialogHook, public wxTimer
{
public:
    // Registering in the constructor means only dialogs opened while the watch exists are seen;
    // ShowDialog limits its life to one call.
    explicit DialogWatch(ShownDialog* shown) : m_shown(shown) { Register(); }
    bool IsOpen() const { return m_dialog != nullptr; }

protected:
    // A dialog class may pass through the hook at more than one level of
    // its ShowModal; only the outermost counts.
    int Enter(wxDialog* dialog) override
    {
        // m_depth counts nested Enter calls. Only the outermost one sets up the watch; inner
        // levels return at once.
        if (m_depth++ > 0)
            return wxID_NONE;
        ++m_shown->opened;
        m_dialog = dialog;
        m_clicked = false;
        m_gaveUp = false;
        // Each dialog gets 30 s from now before GiveUp, and the 20 ms timer starts polling it.
        m_giveUp = Now() + 30;
        Start(20);
        return wxID_NONE;  // shown as usual
    }

    void Exit(wxDialog* WXUNUSED(dialog)) override
    {
        // Only the Exit that matches the outermost Enter stops the timer and forgets the dialog,
        // which is what IsOpen reports.
        if (--m_depth > 0)
            return;
        Stop();
        m_dialog = nullptr;
    }

    void Notify() override
    {
        if (!m_dialog)
            return;
        // The deadline is checked first, so a dialog that never becomes active or never gets drawn
        // still ends. After the click nothing but the deadline acts. Until then the dialog is
        // looked at only while the active window carries its title.
        if (Now() > m_giveUp) {
            GiveUp();
            return;
        }
        if (m_clicked || ActiveWindowTitle() != m_dialog->GetTitle())
            return;
        // Look runs again on each tick until every picture shows more than one colour; only then
        // is the dialog closed.
        if (!Look())
            return;  // a picture not drawn yet
        Close();
    }

private:
    // Notes what the dialog shows; false while a picture of it is still
    // blank on screen.
    bool Look()
    {
        // Every list is cleared first because Look may run on several ticks, and each run must
        // leave one fresh snapshot.
        ShownDialog& shown = *m_shown;
        shown.seen = true;
        shown.title = ActiveWindowTitle();
        shown.parent = m_dialog->GetParent();
        // As the X server has it: the toolkit learns the decorations late.
        shown.rect = ActiveWindowOnScreen().frame;
        shown.texts.clear();
        shown.textTops.clear();
        shown.pictures.clear();
        shown.pictureColours.clear();
        shown.buttons.clear();
        m_buttons.clear();

        std::vector<wxWindow*> children;
        CollectChildren(m_dialog, &children);
        std::vector<wxStaticText*> texts;
        bool drawn = true;
        // Hidden children are skipped, and so are bitmaps not yet set; controls of other kinds are
        // not recorded.
        for (wxWindow* child : children) {
            if (!child->IsShownOnScreen())
                continue;
            if (auto* text = dynamic_cast<wxStaticText*>(child)) {
                texts.push_back(text);
            } else if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) {
                if (!picture->GetBitmap().IsOk())
                    continue;
                const wxRect rect = picture->GetScreenRect();
                const int colours = ScreenColours(rect);
                // A picture with one colour or none marks the whole dialog as not drawn: colour
                // counts of 1 and 57 give false.
                drawn = drawn && colours > 1;
                shown.pictures.push_back(rect);
                shown.pictureColours.push_back(colours);
            } else if (auto* button = dynamic_cast<wxButton*>(child)) {
                shown.buttons.push_back(button->GetLabelText());
                m_buttons.push_back(button);
            }
        }
        // Sorted by screen top so that the texts run top to bottom whatever their order among the
        // children.
        std::sort(texts.begin(), texts.end(), [](wxStaticText* a, wxStaticText* b) {
            return a->GetScreenPosition().y < b->GetScreenPosition().y;
        });
        for (wxStaticText* text : texts) {
            shown.texts.push_back(text->GetLabelText());
            shown.textTops.push_back(text->GetScreenPosition().y);
        }
        return drawn;
    }

    // A click on the first button; Escape where the toolkit knows of none.
    void Close()
    {
        // Set before the simulated input, so later ticks never close the dialog a second time; if
        // it stays open, only GiveUp acts on it.
        m_clicked = true;
        wxUIActionSimulator sim;
        if (m_buttons.empty()) {
            sim.Char(WXK_ESCAPE);
            return;
        }
        const wxRect button = m_buttons.front()->GetScreenRect();
        m_shown->closedByClick = true;
        // Aims at the button's centre: a rectangle at (200, 300) of 80 x 30 gives (240, 315).
        sim.MouseMove(button.GetPosition() + button.GetSize() / 2);
        sim.MouseClick();
    }

    // Fails the test and ends the dialog; one that the toolkit does not
    // run itself is sent Escape once a second until it closes.
    void GiveUp()
    {
        // The failure is added only once. Its text tells how far the dialog got: clicked, seen but
        // blank, or never active.
        if (!m_gaveUp) {
            ADD_FAILURE() << (m_clicked        ? "the dialog did not close when its button was clicked"
                              : m_shown->seen ? "a picture of the dialog stayed blank on screen"
                                              : "the dialog was not shown as the active window");
            m_gaveUp = true;
            m_shown->closedByClick = false;
            // A modal dialog is ended directly. Otherwise, and on every later expiry, Escape is
            // sent and the deadline moves one second ahead.
            if (m_dialog->IsModal()) {
                m_dialog->EndModal(wxID_CANCEL);
                return;
            }
        }
        wxUIActionSimulator().Char(WXK_ESCAPE);
        m_giveUp = Now() + 1;
    }

    // Where Look writes; it belongs to ShowDialog's caller and outlives the watch.
    ShownDialog* m_shown;
    wxDialog* m_dialog = nullptr;
    // The buttons found by the last Look, in child order; Close clicks the first.
    std::vector<wxButton*> m_buttons;
    int m_depth = 0;
    bool m_clicked = false;
    bool m_gaveUp = false;
    // The moment, on Now()'s clock, after which Notify calls GiveUp.
    double m_giveUp = 0;
};

} // namespace

void RecordStartupState()
{
    // The font must be valid, 10 points and fixed width.
    g_startupState.appIsViewerApp = dynamic_cast<ViewerApp*>(wxTheApp) != nullptr;
    g_startupState.currentTextEmpty = g_currentText.empty();
    g_startupState.viewFontOk = g_viewFont.IsOk() && g_viewFont.GetPointSize() == 10 &&
                                g_viewFont.IsFixedWidth();
}

const StartupState& GetStartupState()
{
    return g_startupState;
}

bool operator==(const ViewState& a, const ViewState& b)
{
    // Every field counts, including each chapter entry, so a handler that changes a single entry
    // makes two states differ.
    return a.view == b.view && a.fields[0] == b.fields[0] && a.fields[1] == b.fields[1] &&
           a.fields[2] == b.fields[2] && a.bookSelection == b.bookSelection &&
           a.chapterSelection == b.chapterSelection && a.chapterItems == b.chapterItems;
}

// GoogleTest calls this to print a ViewState in failure messages; the view is cut to its first 40
// characters, with its full length given.
void PrintTo(const ViewState& state, std::ostream* os)
{
    *os << "{view of " << state.view.length() << " chars starting \""
        << state.view.Left(40).utf8_string() << "\", fields \""
        << state.fields[0].utf8_string() << "\" \"" << state.fields[1].utf8_string()
        << "\" \"" << state.fields[2].utf8_string() << "\", book " << state.bookSelection
        << ", chapter " << state.chapterSelection << " of " << state.chapterItems.size() << "}";
}

void ViewerTest::SetUp()
{
    // A missing frame means the first test or one after a TearDown, and OnInit then builds a new
    // main window.
    if (!Frame()) {
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    // Shown, placed and given the focus by the window manager.
    ASSERT_TRUE(WaitUntil([] { return Frame()->IsActive(); }, "the main window to be active"));
    // A final Pump lets events queued by the activation run before the test body starts.
    Pump();
}

void ViewerTest::TearDown()
{
    // Destroy is deferred; the window goes during an idle pass, which the wait's pumping provides.
    if (wxFrame* frame = Frame())
        frame->Destroy();
    ASSERT_TRUE(WaitUntil([] { return wxTopLevelWindows.empty(); }, "the main window to be gone"));
}

wxFrame* ViewerTest::Frame()
{
    // Null when there is no top window or when it is not a frame.
    return wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
}

void ViewerTest::Pump()
{
    ::Pump();
}

testing::AssertionResult ViewerTest::WaitUntil(const std::function<bool()>& condition,
                                               const char* what)
{
    // Turns the driver's bool into an assertion result, so a test can stream more context onto it.
    if (::WaitUntil(condition, what))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "timed out waiting for " << what;
}

void ViewerTest::PickBook(int book)
{
    ::PickBook(book);
}

void ViewerTest::PickChapter(int chapter)
{
    ::PickChapter(chapter);
}

void ViewerTest::ClickGo()
{
    ::ClickGo(Frame());
}

void ViewerTest::ChooseMenuItem(int id)
{
    // ASSERT_TRUE here ends only this helper on failure, not the calling test, which goes on with
    // the failure recorded.
    ASSERT_TRUE(::ChooseMenuItem(Frame(), id)) << "no menu item " << id;
}

testing::AssertionResult ViewerTest::MovePointer(wxWindow* window, const wxPoint& point)
{
    // A handler bound to the window for the duration of the call notes whether a motion event
    // arrived within 2 pixels of the point on both axes.
    struct Arrival : wxEvtHandler
    {
        wxPoint point;
        bool arrived = false;
        void OnMotion(wxMouseEvent& event)
        {
            // The native control may count from inside its border.
            const wxPoint off = event.GetPosition() - point;
            // For the point (100, 100), a reported (101, 99) counts as arrival and (104, 100) does
            // not.
            arrived = arrived || (std::abs(off.x) <= 2 && std::abs(off.y) <= 2);
            event.Skip();
        }
    } arrival;
    arrival.point = point;
    window->Bind(wxEVT_MOTION, &Arrival::OnMotion, &arrival);
    const wxPoint target = window->ClientToScreen(point);
    wxUIActionSimulator sim;
    // Resting there already, it would not move.
    if (wxGetMousePosition() == target)
        sim.MouseMove(target + wxPoint(10, 10));
    sim.MouseMove(target);
    const bool arrived = WaitUntil([&] { return arrival.arrived; }, "the pointer to arrive");
    // Unbound before returning because arrival lives in this stack frame.
    window->Unbind(wxEVT_MOTION, &Arrival::OnMotion, &arrival);
    if (arrived)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pointer did not arrive at " << point.x << ","
                                       << point.y << " of the " << window->GetName();
}

WindowOnScreen ViewerTest::MainWindowOnScreen()
{
    // EXPECT rather than ASSERT: on a timeout the test fails but still gets whichever window is
    // active.
    EXPECT_TRUE(WaitUntil([] { return ActiveWindowTitle() == Frame()->GetTitle(); },
                          "the window manager to hold the main window active"));
    return ActiveWindowOnScreen();
}

ViewState ViewerTest::State()
{
    ViewState state;
    state.view = g_textView->GetValue();
    for (int field = 0; field < 3; ++field)
        state.fields[field] = Frame()->GetStatusBar()->GetStatusText(field);
    state.bookSelection = g_bookChoice->GetSelection();
    state.chapterSelection = g_chapterChoice->GetSelection();
    state.chapterItems = g_chapterChoice->GetStrings();
    return state;
}

ShownDialog ViewerTest::ShowDialog(const std::function<void()>& open)
{
    ShownDialog shown;
    {
        // The watch lives only in this block, so its hook and timer are gone before the result is
        // returned.
        DialogWatch watch(&shown);
        open();
        // A dialog opened from the keyboard opens and closes while events
        // are handled after `open` returned.
        EXPECT_TRUE(WaitUntil([&] { return shown.opened > 0 && !watch.IsOpen(); },
                              "a modal dialog to open and close"));
    }
    return shown;
}
