#include "viewer_fixture.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "module_state.h"
#include "viewer_app.h"
#include "viewer_driver.h"

namespace {
StartupState g_startupState;
}

void RecordStartupState()
{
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
    return a.view == b.view && a.fields[0] == b.fields[0] && a.fields[1] == b.fields[1] &&
           a.fields[2] == b.fields[2] && a.bookSelection == b.bookSelection &&
           a.chapterSelection == b.chapterSelection && a.chapterItems == b.chapterItems;
}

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
    if (!Frame()) {
        ASSERT_TRUE(wxTheApp->CallOnInit());
    }
    // Shown, placed and given the focus by the window manager.
    ASSERT_TRUE(WaitUntil([] { return Frame()->IsActive(); }, "the main window to be active"));
    Pump();
}

void ViewerTest::TearDown()
{
    if (wxFrame* frame = Frame())
        frame->Destroy();
    ASSERT_TRUE(WaitUntil([] { return wxTopLevelWindows.empty(); }, "the main window to be gone"));
}

wxFrame* ViewerTest::Frame()
{
    return wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
}

void ViewerTest::Pump()
{
    ::Pump();
}

testing::AssertionResult ViewerTest::WaitUntil(const std::function<bool()>& condition,
                                               const char* what)
{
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
    ASSERT_TRUE(::ChooseMenuItem(Frame(), id)) << "no menu item " << id;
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
