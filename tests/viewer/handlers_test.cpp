// What the user's commands do: the book and chapter lists, Go, Readme,
// About, menu help and every way of closing the window.
#include <wx/choice.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "books.h"
#include "chapter_text.h"
#include "ids.h"
#include "module_state.h"
#include "texts.h"
#include "timing.h"
#include "viewer_driver.h"
#include "viewer_fixture.h"

namespace {

using Handlers = ViewerTest;
using About = ViewerTest;
using MenuHelp = ViewerTest;
using Keyboard = ViewerTest;

constexpr int kGenesis = 0;
constexpr int kExodus = 1;
constexpr int kPsalms = 18;

// Counts the text view's change notifications: one for emptying it, one for
// each new value.
class TextChanges
{
public:
    TextChanges() { g_textView->Bind(wxEVT_TEXT, &TextChanges::OnText, this); }
    ~TextChanges() { g_textView->Unbind(wxEVT_TEXT, &TextChanges::OnText, this); }
    int count = 0;

private:
    void OnText(wxCommandEvent& event)
    {
        ++count;
        event.Skip();
    }
};

void ExpectChapterOnView(int book, int chapter)
{
    const wxString text = ChapterText(book, chapter);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(g_textView->GetValue(), text);
    EXPECT_EQ(g_currentText, text);
    EXPECT_EQ(g_textView->PositionToCoords(0).y, 0) << "shown from its first verse";
    const wxStatusBar* statusBar = wxDynamicCast(g_textView->GetParent(), wxFrame)->GetStatusBar();
    EXPECT_EQ(statusBar->GetStatusText(0), "Currently viewing:");
    EXPECT_EQ(statusBar->GetStatusText(1), g_bookNameTexts[book]);
    EXPECT_EQ(statusBar->GetStatusText(2), wxString::Format("Chapter %d", chapter + 1));
}

TEST_F(Handlers, StartShowsTheReadmeWithNothingSelected)
{
    const ViewState state = State();
    EXPECT_EQ(state.view, kReadmeText);
    EXPECT_EQ(g_currentText, g_readmeText);
    EXPECT_EQ(state.fields[0], "Welcome to Vellumar!");
    EXPECT_EQ(state.bookSelection, wxNOT_FOUND);
    EXPECT_EQ(state.chapterSelection, wxNOT_FOUND);
    EXPECT_EQ(state.chapterItems, wxArrayString(1, &g_initialChapters[0]));
}

// Go before both lists have a selection: what is picked first, and what the
// two selections then hold.
struct GoTooEarlyCase
{
    const char* name;
    int book;     // -1: not picked
    int chapter;  // -1: not picked
    int storedBook;
    int storedChapter;
};

class GoTooEarly : public ViewerTest, public testing::WithParamInterface<GoTooEarlyCase>
{
};

TEST_P(GoTooEarly, ChangesNothing)
{
    const GoTooEarlyCase& c = GetParam();
    if (c.book >= 0)
        PickBook(c.book);
    if (c.chapter >= 0)
        PickChapter(c.chapter);
    const ViewState before = State();
    g_selectedBook = 1234;
    g_selectedChapter = 1234;
    TextChanges changes;
    ClickGo();
    Pump();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(g_selectedBook, c.storedBook);
    EXPECT_EQ(g_selectedChapter, c.storedChapter);
}

const GoTooEarlyCase kGoTooEarlyCases[] = {
    {"NothingPicked", -1, -1, -1, -1},
    {"OnlyTheEmptyChapterItem", -1, 0, -1, 0},
    {"OnlyABook", kGenesis, -1, kGenesis, -1},
};

INSTANTIATE_TEST_SUITE_P(Picks, GoTooEarly, testing::ValuesIn(kGoTooEarlyCases),
                         [](const testing::TestParamInfo<GoTooEarlyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Handlers, PickingTheEmptyChapterItemDoesNothing)
{
    const ViewState before = State();
    TextChanges changes;
    PickChapter(0);
    Pump();
    ViewState after = State();
    EXPECT_EQ(after.chapterSelection, 0);
    after.chapterSelection = before.chapterSelection;
    EXPECT_EQ(after, before);
    EXPECT_EQ(changes.count, 0);
}

// A chapter picked while a book is selected changes nothing until Go: first
// with the readme on view, then with the chapter that Go showed.
TEST_F(Handlers, PickingAChapterChangesNothingUntilGo)
{
    struct Case
    {
        int book;
        int chapter;
    };
    for (const Case& c : {Case{kGenesis, 4}, Case{kExodus, 2}}) {
        SCOPED_TRACE(wxString::Format("book %d chapter %d", c.book, c.chapter).utf8_string());
        PickBook(c.book);
        const ViewState before = State();
        TextChanges changes;
        PickChapter(c.chapter);
        Pump();
        ViewState after = State();
        EXPECT_EQ(after.chapterSelection, c.chapter);
        after.chapterSelection = before.chapterSelection;
        EXPECT_EQ(after, before);
        EXPECT_EQ(changes.count, 0);

        ClickGo();
        ExpectChapterOnView(c.book, c.chapter);
    }
}

struct BookCase
{
    int book;
    const char* name;
    unsigned chapters;
};

class BookPick : public ViewerTest, public testing::WithParamInterface<BookCase>
{
};

TEST_P(BookPick, FillsTheChapterListAndSelectsNothing)
{
    const BookCase& c = GetParam();
    ASSERT_EQ(g_bookChoice->GetString(c.book), c.name);
    const ViewState before = State();
    TextChanges changes;
    PickBook(c.book);
    Pump();

    EXPECT_EQ(g_selectedBook, c.book);
    ASSERT_EQ(g_chapterChoice->GetCount(), c.chapters);
    for (unsigned i = 0; i < c.chapters; ++i)
        EXPECT_EQ(g_chapterChoice->GetString(i), wxString::Format("Chapter %u", i + 1));
    EXPECT_EQ(g_chapterChoice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(g_textView->GetValue(), before.view);
    for (int field = 0; field < 3; ++field)
        EXPECT_EQ(Frame()->GetStatusBar()->GetStatusText(field), before.fields[field]);
    EXPECT_EQ(changes.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Books, BookPick,
                         testing::Values(BookCase{0, "Genesis", 50}, BookCase{18, "Psalms", 150},
                                         BookCase{30, "Obadiah", 1}, BookCase{56, "Philemon", 1},
                                         BookCase{62, "2 John", 1}, BookCase{63, "3 John", 1},
                                         BookCase{64, "Jude", 1},
                                         BookCase{65, "Revelation", 22}),
                         [](const testing::TestParamInfo<BookCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(Handlers, GoShowsTheChosenChapterAndNamesIt)
{
    struct Case
    {
        int book;
        int chapter;
    };
    // First and last chapter, the longest and shortest, a one-chapter book.
    for (const Case& c : {Case{kGenesis, 0}, Case{kPsalms, 118}, Case{kPsalms, 116}, Case{30, 0},
                          Case{65, 21}}) {
        SCOPED_TRACE(wxString::Format("book %d chapter %d", c.book, c.chapter).utf8_string());
        PickBook(c.book);
        PickChapter(c.chapter);
        ClickGo();
        ExpectChapterOnView(c.book, c.chapter);
        EXPECT_EQ(g_selectedBook, c.book);
        EXPECT_EQ(g_selectedChapter, c.chapter);
        EXPECT_EQ(g_bookChoice->GetSelection(), c.book);
        EXPECT_EQ(g_chapterChoice->GetSelection(), c.chapter);
    }
}

TEST_F(Handlers, GoToolAnswersAMouseClick)
{
    PickBook(kGenesis);
    PickChapter(0);
    // The Go button follows the chapter list directly; a point a little
    // right of the list lies on it whatever the theme's padding.
    const wxRect chapterList = g_chapterChoice->GetRect();
    wxToolBar* toolBar = Frame()->GetToolBar();
    const wxPoint onGo = toolBar->ClientToScreen(
        wxPoint(chapterList.GetRight() + 12, chapterList.y + chapterList.height / 2));
    const ViewState before = State();

    // The tool the toolbar reports the pointer on, as GTK tells it.
    struct ToolEntries : wxEvtHandler
    {
        int tool = 0;
        int count = 0;
        void OnEnter(wxCommandEvent& event)
        {
            tool = event.GetSelection();
            ++count;
            event.Skip();
        }
    } entries;
    toolBar->Bind(wxEVT_TOOL_ENTER, &ToolEntries::OnEnter, &entries);

    // Resting on Go and leaving it again: its long help is empty, so the
    // status bar stays as it was.
    ASSERT_TRUE(MovePointer(g_textView, wxPoint(100, 100)));
    wxUIActionSimulator sim;
    sim.MouseMove(onGo);
    EXPECT_TRUE(WaitUntil([&] { return entries.tool == ID_GO; }, "the pointer on Go"));
    Pump();
    EXPECT_EQ(State(), before) << "resting on Go";
    const int entered = entries.count;
    sim.MouseMove(g_textView->ClientToScreen(wxPoint(100, 100)));
    EXPECT_TRUE(WaitUntil([&] { return entries.count > entered && entries.tool == wxID_ANY; },
                          "the pointer off Go"));
    Pump();
    EXPECT_EQ(State(), before) << "after leaving Go";

    sim.MouseMove(onGo);
    EXPECT_TRUE(WaitUntil([&] { return entries.tool == ID_GO; }, "the pointer on Go again"));
    toolBar->Unbind(wxEVT_TOOL_ENTER, &ToolEntries::OnEnter, &entries);
    sim.MouseClick();
    EXPECT_TRUE(WaitUntil([] { return g_textView->GetValue() == ChapterText(kGenesis, 0); },
                          "Genesis 1 on view"));
    ExpectChapterOnView(kGenesis, 0);
}

TEST_F(Handlers, GoTwiceWritesTheViewAgain)
{
    // Psalm 117 is short enough that an unchanged value would be skipped.
    PickBook(kPsalms);
    PickChapter(116);
    for (int time = 0; time < 2; ++time) {
        TextChanges changes;
        ClickGo();
        EXPECT_EQ(changes.count, 2) << "emptied, then written";
        ExpectChapterOnView(kPsalms, 116);
    }
}

TEST_F(Handlers, AnotherBookKeepsTheChapterOnViewUntilGo)
{
    PickBook(kGenesis);
    PickChapter(0);
    ClickGo();
    const ViewState shown = State();

    PickBook(kExodus);
    EXPECT_EQ(g_chapterChoice->GetCount(), 40u);
    EXPECT_EQ(g_chapterChoice->GetSelection(), wxNOT_FOUND);
    ClickGo();
    Pump();
    ViewState after = State();
    EXPECT_EQ(after.view, shown.view);
    for (int field = 0; field < 3; ++field)
        EXPECT_EQ(after.fields[field], shown.fields[field]);

    PickChapter(39);
    ClickGo();
    ExpectChapterOnView(kExodus, 39);
}

TEST_F(Handlers, ReadmeThenGoBringsTheChapterBack)
{
    PickBook(kGenesis);
    PickChapter(0);
    ClickGo();

    for (int time = 0; time < 2; ++time) {
        TextChanges changes;
        ChooseMenuItem(ID_README);
        EXPECT_EQ(changes.count, 2) << "emptied, then written";
        const ViewState state = State();
        EXPECT_EQ(state.view, kReadmeText);
        EXPECT_EQ(g_currentText, g_readmeText);
        EXPECT_EQ(state.fields[0], "Currently viewing:");
        EXPECT_EQ(state.fields[1], "Vellumar Readme");
        EXPECT_EQ(state.fields[2], "");
        EXPECT_EQ(state.bookSelection, kGenesis);
        EXPECT_EQ(state.chapterSelection, 0);
        EXPECT_EQ(state.chapterItems.size(), 50u);
        EXPECT_EQ(g_textView->PositionToCoords(0).y, 0);
    }

    ClickGo();
    ExpectChapterOnView(kGenesis, 0);
}

// The About box as the user sees it: its caption, the about text line by
// line with the empty lines as gaps, the information icon and one OK
// button, centred on the main window (the watch that reads it sees modal
// dialogs only).
void ExpectTheAboutBox(const ShownDialog& box, wxFrame* frame, const wxRect& main)
{
    ASSERT_FALSE(main.IsEmpty()) << "the main window's place on screen";
    EXPECT_EQ(box.opened, 1);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, "About Vellumar");
    EXPECT_EQ(box.parent, frame);
    const wxPoint offCentre = (box.rect.GetPosition() + box.rect.GetSize() / 2) -
                              (main.GetPosition() + main.GetSize() / 2);
    // Within the few pixels by which the toolkit's first guess at the
    // window manager's decorations may be off.
    EXPECT_LE(std::abs(offCentre.x), 4) << "left or right of the main window's centre";
    EXPECT_LE(std::abs(offCentre.y), 4) << "above or below the main window's centre";

    ASSERT_EQ(box.pictures.size(), 1u) << "the information icon";
    EXPECT_GE(box.pictures[0].width, 16);
    EXPECT_GE(box.pictures[0].height, 16);
    EXPECT_GT(box.pictureColours[0], 8) << "an icon drawn on screen";

    // Each shown line stands as many line pitches below the first as its
    // number in the text says, so the two empty lines show as gaps.
    std::vector<wxString> lines;
    std::vector<int> lineNumbers;
    const wxArrayString all = wxSplit(kAboutText, '\n', '\0');
    ASSERT_EQ(all.size(), 10u);
    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i].empty()) {
            lines.push_back(all[i]);
            lineNumbers.push_back(static_cast<int>(i));
        }
    }
    ASSERT_EQ(box.texts, lines);
    const double pitch = box.textTops[1] - box.textTops[0];
    ASSERT_GT(pitch, 0);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR((box.textTops[i] - box.textTops[0]) / pitch, lineNumbers[i], 0.2)
            << "line " << lineNumbers[i] + 1;

    EXPECT_EQ(box.buttons, std::vector<wxString>{"OK"});
    EXPECT_TRUE(box.closedByClick);
}

TEST_F(About, ShowsTheBoxWithTheIconAndChangesNothing)
{
    PickBook(kGenesis);
    PickChapter(2);
    ClickGo();
    const ViewState before = State();
    const wxRect main = MainWindowOnScreen().frame;

    // A second About command shows the same box again.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ExpectTheAboutBox(ShowDialog([] { ChooseMenuItem(ID_ABOUT); }), Frame(), main);
        Pump();
        EXPECT_EQ(State(), before);
    }
}

// The menus of the menu bar as GTK reports them opened and closed.
class MenuWatch : public wxEvtHandler
{
public:
    explicit MenuWatch(wxFrame* frame) : m_frame(frame)
    {
        m_frame->Bind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        m_frame->Bind(wxEVT_MENU_CLOSE, &MenuWatch::OnClose, this);
    }
    ~MenuWatch() override
    {
        m_frame->Unbind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        m_frame->Unbind(wxEVT_MENU_CLOSE, &MenuWatch::OnClose, this);
    }
    const wxMenu* open = nullptr;  // the menu open now
    int closed = 0;

private:
    void OnOpen(wxMenuEvent& event)
    {
        open = event.GetMenu();
        event.Skip();
    }
    void OnClose(wxMenuEvent& event)
    {
        if (open == event.GetMenu())
            open = nullptr;
        ++closed;
        event.Skip();
    }

    wxFrame* m_frame;
};

TEST_F(MenuHelp, ShowsTheHighlightedItemsHelpInFieldZero)
{
    PickBook(kGenesis);
    PickChapter(0);
    ClickGo();
    const wxStatusBar* statusBar = Frame()->GetStatusBar();
    auto fieldZeroIs = [statusBar](const char* text) {
        return [statusBar, text] { return statusBar->GetStatusText(0) == text; };
    };
    // What each wait below is for: field 0 reading the text it names.

    MenuWatch menus(Frame());
    wxUIActionSimulator sim;
    // From the keyboard a menu opens with its first item highlighted.
    sim.Char('f', wxMOD_ALT);
    EXPECT_TRUE(WaitUntil(fieldZeroIs("Exit the application"), "field 0 to read \"Exit the application\""));
    sim.Char(WXK_ESCAPE);
    sim.Char('h', wxMOD_ALT);
    EXPECT_TRUE(WaitUntil(fieldZeroIs("Readme and help information"), "field 0 to read \"Readme and help information\""));
    sim.Char(WXK_DOWN);
    EXPECT_TRUE(WaitUntil(fieldZeroIs("About Vellumar"), "field 0 to read \"About Vellumar\""));
    EXPECT_EQ(statusBar->GetStatusText(1), "Genesis");
    EXPECT_EQ(statusBar->GetStatusText(2), "Chapter 1");
    sim.Char(WXK_ESCAPE);
    // Closing the menu leaves field 0 empty; fields 1 and 2 keep their texts.
    EXPECT_TRUE(WaitUntil([&] { return menus.closed == 2 && !menus.open; }, "the Help menu to close"));
    Pump();
    EXPECT_EQ(statusBar->GetStatusText(0), "");
    EXPECT_EQ(statusBar->GetStatusText(1), "Genesis");
    EXPECT_EQ(statusBar->GetStatusText(2), "Chapter 1");

    // It stays empty until a handler writes it again.
    ClickGo();
    EXPECT_EQ(statusBar->GetStatusText(0), "Currently viewing:");
}

// The mouse path: a click on the File title, across to Help, down onto
// Readme, back up to the title, and one way of closing the menu.
enum class MenuEnd
{
    Escape,
    ClickOnTheView,
    ChooseReadme,
};

struct MouseMenuCase
{
    const char* name;
    bool chapterOnView;
    MenuEnd end;
};

class MouseMenuHelp : public ViewerTest, public testing::WithParamInterface<MouseMenuCase>
{
};

TEST_P(MouseMenuHelp, EmptiesFieldZeroWhileOnlyATitleIsHighlighted)
{
    const MouseMenuCase& c = GetParam();
    if (c.chapterOnView) {
        PickBook(kGenesis);
        PickChapter(0);
        ClickGo();
    }
    const wxStatusBar* statusBar = Frame()->GetStatusBar();
    auto field = [statusBar](int number) { return statusBar->GetStatusText(number).utf8_string(); };
    const std::string field1 = field(1);
    const std::string field2 = field(2);
    auto expectFields = [&](const char* field0, const char* where) {
        EXPECT_EQ(field(0), field0) << where;
        EXPECT_EQ(field(1), field1) << where;
        EXPECT_EQ(field(2), field2) << where;
    };

    // Off the toolbar first, so that no tool's help is in play.
    const wxPoint onTheView(g_textView->GetClientSize().x / 2, g_textView->GetClientSize().y / 2);
    ASSERT_TRUE(MovePointer(g_textView, onTheView));

    wxMenuBar* menuBar = Frame()->GetMenuBar();
    const wxMenu* fileMenu = menuBar->GetMenu(0);
    const wxMenu* helpMenu = menuBar->GetMenu(1);
    MenuWatch menus(Frame());
    wxUIActionSimulator sim;
    // The File title begins at the bar's left end, so half its text's
    // width in lies on it whatever the theme's padding.
    wxPoint at(menuBar->GetTextExtent("File").x / 2, menuBar->GetClientSize().y / 2);
    sim.MouseMove(menuBar->ClientToScreen(at));
    sim.MouseClick();
    ASSERT_TRUE(WaitUntil([&] { return menus.open == fileMenu; }, "the File menu to open"));
    Pump();
    expectFields("", "File open, its title highlighted");

    // Along the bar until GTK opens the Help menu in its place.
    while (menus.open != helpMenu && at.x < menuBar->GetClientSize().x) {
        at.x += 4;
        sim.MouseMove(menuBar->ClientToScreen(at));
        Pump();
    }
    ASSERT_EQ(menus.open, helpMenu);
    // GTK takes a click that comes within half a second of a menu's opening
    // for the end of the gesture that opened it, and the menu stays open;
    // a click that is to close it comes later, as a user's would.
    const double helpOpened = Now();
    auto dwell = [helpOpened] {
        while (Now() < helpOpened + 0.6) {
            Pump();
            wxMilliSleep(10);
        }
    };
    const wxPoint onHelp = at;
    expectFields("", "Help open, its title highlighted");

    // Down into the menu until the first item is highlighted.
    const int below = menuBar->GetClientSize().y + 100;
    while (field(0) != "Readme and help information" && at.y < below) {
        at.y += 3;
        sim.MouseMove(menuBar->ClientToScreen(at));
        Pump();
    }
    expectFields("Readme and help information", "Readme highlighted");

    if (c.end == MenuEnd::ChooseReadme) {
        dwell();
        sim.MouseClick();
        ASSERT_TRUE(WaitUntil([&] { return !menus.open && g_textView->GetValue() == kReadmeText; },
                              "the Help menu to close and the readme to be on view"));
        Pump();
        EXPECT_EQ(field(0), "Currently viewing:");
        EXPECT_EQ(field(1), "Vellumar Readme");
        EXPECT_EQ(field(2), "");
        return;
    }

    sim.MouseMove(menuBar->ClientToScreen(onHelp));
    EXPECT_TRUE(WaitUntil([&] { return field(0).empty(); },
                          "field 0 to empty as the pointer returns to the Help title"));
    Pump();
    expectFields("", "back on the Help title");

    if (c.end == MenuEnd::Escape) {
        sim.Char(WXK_ESCAPE);
    } else {
        sim.MouseMove(g_textView->ClientToScreen(onTheView));
        dwell();
        sim.MouseClick();
    }
    ASSERT_TRUE(WaitUntil([&] { return !menus.open; }, "the Help menu to close"));
    Pump();
    expectFields("", "after the menu closed");
}

const MouseMenuCase kMouseMenuCases[] = {
    {"AtStartClosedByEscape", false, MenuEnd::Escape},
    {"WithAChapterClosedByAClickOnTheView", true, MenuEnd::ClickOnTheView},
    {"WithAChapterClosedByChoosingReadme", true, MenuEnd::ChooseReadme},
};

INSTANTIATE_TEST_SUITE_P(Ends, MouseMenuHelp, testing::ValuesIn(kMouseMenuCases),
                         [](const testing::TestParamInfo<MouseMenuCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Keyboard, MnemonicsReachReadmeAndAbout)
{
    PickBook(kGenesis);
    PickChapter(0);
    ClickGo();

    wxUIActionSimulator sim;
    sim.Char('h', wxMOD_ALT);
    sim.Char('r');
    EXPECT_TRUE(WaitUntil([] { return g_textView->GetValue() == kReadmeText; }, "the readme on view"));
    EXPECT_EQ(Frame()->GetStatusBar()->GetStatusText(1), "Vellumar Readme");

    const wxRect main = MainWindowOnScreen().frame;
    ExpectTheAboutBox(ShowDialog([&] {
                          sim.Char('h', wxMOD_ALT);
                          sim.Char('a');
                      }),
                      Frame(), main);
}

// Every way of closing ends the main loop with 0, with no question asked.
struct CloseCase
{
    const char* name;
    void (*close)();
};

class Closing : public ViewerTest, public testing::WithParamInterface<CloseCase>
{
};

TEST_P(Closing, EndsTheMainLoopWithZero)
{
    wxTheApp->CallAfter(GetParam().close);
    EXPECT_EQ(wxTheApp->OnRun(), 0);
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

void QuitFromTheMenu()
{
    wxMenu* menu = nullptr;
    wxFrame* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
    if (frame->GetMenuBar()->FindItem(ID_QUIT, &menu))
        menu->SendEvent(ID_QUIT);
}

const CloseCase kCloseCases[] = {
    {"QuitMenuItem", QuitFromTheMenu},
    {"CtrlQ", [] { wxUIActionSimulator().Char('q', wxMOD_CONTROL); }},
    {"AltFThenQ",
     [] {
         wxUIActionSimulator sim;
         sim.Char('f', wxMOD_ALT);
         sim.Char('q');
     }},
    // What the close box and the window menu send: a close that may be
    // vetoed.
    {"CloseRequest", [] { wxTheApp->GetTopWindow()->Close(false); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, Closing, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.name);
                         });

}

