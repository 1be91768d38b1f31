// The main window as built: module state, menus, toolbar, text view, status
// bar and the window's geometry on screen.
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <string>

#include "app_icon.h"
#include "books.h"
#include "ids.h"
#include "module_state.h"
#include "texts.h"
#include "viewer_driver.h"
#include "viewer_fixture.h"

namespace {

using ModuleState = ViewerTest;
using MenuBar = ViewerTest;
using Toolbar = ViewerTest;
using TextView = ViewerTest;
using StatusBar = ViewerTest;
using Geometry = ViewerTest;

// These values come from RecordStartupState, which main runs before any test and so before any
// main window exists.
TEST_F(ModuleState, IsBuiltBeforeTheWindowAndFedFromTheStore)
{
    EXPECT_TRUE(GetStartupState().appIsViewerApp);
    EXPECT_TRUE(GetStartupState().currentTextEmpty);
    EXPECT_TRUE(GetStartupState().viewFontOk);

    // Each list name must equal the store's text; three indices are also checked by value.
    for (int book = 0; book < kBookCount; ++book)
        EXPECT_EQ(g_bookNames[book], g_bookNameTexts[book]) << "book " << book;
    EXPECT_EQ(g_bookNames[0], "Genesis");
    EXPECT_EQ(g_bookNames[21], "Song of Solomon");
    EXPECT_EQ(g_bookNames[65], "Revelation");
    // The first chapter entry starts as an empty string.
    EXPECT_EQ(g_initialChapters[0], "");
    EXPECT_EQ(g_readmeText, kReadmeText);
}

TEST_F(ModuleState, ApplicationAndFrameAddNoClassInformation)
{
    // GetClassInfo gives the most derived class that declares class information, so these names
    // show that the application and frame types declare none.
    EXPECT_STREQ(wxTheApp->GetClassInfo()->GetClassName(), L"wxApp");
    EXPECT_STREQ(Frame()->GetClassInfo()->GetClassName(), L"wxFrame");
    EXPECT_EQ(Frame()->GetTitle(), "Vellumar - a KJV Bible Viewer");
    // The style is the default frame style, with nothing added or removed.
    EXPECT_EQ(Frame()->GetWindowStyleFlag(), wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ(Frame()->GetParent(), nullptr);
}

TEST_F(ModuleState, FrameCarriesTheApplicationIcon)
{
    const wxIconBundle icons = Frame()->GetIcons();
    // Exactly two icons, one at each size checked below.
    ASSERT_EQ(icons.GetIconCount(), 2u);
    EXPECT_TRUE(icons.GetIconOfExactSize(wxSize(16, 16)).IsOk());
    EXPECT_TRUE(icons.GetIconOfExactSize(wxSize(32, 32)).IsOk());
}

// menu is the menu's index in the bar and position the item's index within that menu; a label
// carries its accelerator after a tab.
struct MenuItemCase
{
    int menu;
    int position;
    int id;
    const char* label;
    const char* help;
};

// The ids are written out: they are what other programs and scripts see.
const MenuItemCase kMenuItems[] = {
    {0, 0, 6005, "&Quit\tCtrl-Q", "Exit the application"},
    {1, 0, 6006, "&Readme", "Readme and help information"},
    {1, 1, 6007, "&About", "About Vellumar"},
};

TEST_F(MenuBar, HoldsFileAndHelpWithTheirItems)
{
    wxMenuBar* menuBar = Frame()->GetMenuBar();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_EQ(menuBar->GetMenuCount(), 2u);
    EXPECT_EQ(menuBar->GetMenuLabel(0), "&File");
    EXPECT_EQ(menuBar->GetMenuLabel(1), "&Help");
    // These item counts also rule out separators, which count as items.
    EXPECT_EQ(menuBar->GetMenu(0)->GetMenuItemCount(), 1u);
    EXPECT_EQ(menuBar->GetMenu(1)->GetMenuItemCount(), 2u);

    for (const MenuItemCase& c : kMenuItems) {
        SCOPED_TRACE(c.label);
        const wxMenuItem* item =
            menuBar->GetMenu(c.menu)->FindItemByPosition(c.position);
        EXPECT_EQ(item->GetId(), c.id);
        EXPECT_EQ(item->GetItemLabel(), c.label);
        EXPECT_EQ(item->GetHelp(), c.help);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        EXPECT_TRUE(item->IsEnabled());
        EXPECT_EQ(item->GetSubMenu(), nullptr);
    }
}

TEST_F(MenuBar, QuitCarriesTheOnlyAccelerator)
{
    wxMenuBar* menuBar = Frame()->GetMenuBar();
    // GetAccel returns a new entry that the caller owns, hence the deletes.
    wxAcceleratorEntry* quit = menuBar->FindItem(ID_QUIT)->GetAccel();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(quit->GetKeyCode(), 'Q');
    delete quit;
    // Readme and About must have no accelerator; deleting a null pointer does nothing.
    for (int id : {ID_README, ID_ABOUT}) {
        wxAcceleratorEntry* none = menuBar->FindItem(id)->GetAccel();
        EXPECT_EQ(none, nullptr) << id;
        delete none;
    }
}

TEST_F(Toolbar, HoldsBookListChapterListAndGoInThatOrder)
{
    wxToolBar* toolBar = Frame()->GetToolBar();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->GetName(), "toolbar");
    EXPECT_TRUE(toolBar->HasFlag(wxTB_HORIZONTAL));
    EXPECT_TRUE(toolBar->HasFlag(wxNO_BORDER));
    // Exactly three tools, checked by position below.
    ASSERT_EQ(toolBar->GetToolsCount(), 3u);

    const wxToolBarToolBase* book = toolBar->GetToolByPos(0);
    const wxToolBarToolBase* chapter = toolBar->GetToolByPos(1);
    const wxToolBarToolBase* go = toolBar->GetToolByPos(2);
    ASSERT_TRUE(book->IsControl());
    ASSERT_TRUE(chapter->IsControl());
    EXPECT_EQ(book->GetControl(), g_bookChoice);
    EXPECT_EQ(chapter->GetControl(), g_chapterChoice);
    // The ids are written out as numbers, as with the menu items.
    EXPECT_EQ(book->GetId(), 6008);
    EXPECT_EQ(chapter->GetId(), 6009);

    EXPECT_TRUE(go->IsButton());
    EXPECT_EQ(go->GetId(), 6010);
    EXPECT_EQ(go->GetKind(), wxITEM_NORMAL);
    EXPECT_FALSE(go->CanBeToggled());
    EXPECT_EQ(go->GetShortHelp(), "go to selected bible reference");
    EXPECT_EQ(go->GetLongHelp(), "");
    EXPECT_EQ(go->GetClientData(), nullptr);
}

TEST_F(Toolbar, ListsStartWithTheBooksAndOneEmptyChapter)
{
    struct ListCase
    {
        wxChoice* list;
        int id;
        const char* toolTip;
    };
    // Both lists go through the same checks: id, the toolbar as parent, a 100-pixel width,
    // tooltip, no selection yet and no sorting.
    for (const ListCase& c : {ListCase{g_bookChoice, ID_BOOK, "select bible book"},
                              ListCase{g_chapterChoice, ID_CHAPTER, "select bible chapter"}}) {
        SCOPED_TRACE(c.toolTip);
        EXPECT_EQ(c.list->GetId(), c.id);
        EXPECT_EQ(c.list->GetParent(), Frame()->GetToolBar());
        EXPECT_EQ(c.list->GetSize().x, 100);
        EXPECT_EQ(c.list->GetToolTipText(), c.toolTip);
        EXPECT_EQ(c.list->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(c.list->HasFlag(wxCB_SORT));
    }
    // Unsorted, the book list keeps the store's order entry for entry.
    ASSERT_EQ(g_bookChoice->GetCount(), 66u);
    for (int book = 0; book < kBookCount; ++book)
        EXPECT_EQ(g_bookChoice->GetString(book), g_bookNameTexts[book]);
    // The chapter list starts with a single empty entry.
    ASSERT_EQ(g_chapterChoice->GetCount(), 1u);
    EXPECT_EQ(g_chapterChoice->GetString(0), "");
}

TEST_F(Toolbar, GoToolShowsTheLettersGo)
{
    // 'a' black, 'b' light grey; G in columns 1-6, O in 9-14, rows 1-9.
    const char* const rows[15] = {
        "bbbbbbbbbbbbbbbb", "bbaaaabbbbaaaabb", "babbbbabbabbbbab", "babbbbbbbabbbbab",
        "babbbbbbbabbbbab", "babbaaabbabbbbab", "babbbbabbabbbbab", "babbbbabbabbbbab",
        "babbbaabbabbbbab", "bbaaababbbaaaabb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb",
    };
    // The Go tool's bitmap must be 16 x 15 with no mask.
    const wxBitmap bitmap = Frame()->GetToolBar()->FindById(ID_GO)->GetNormalBitmap();
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(16, 15));
    EXPECT_EQ(bitmap.GetMask(), nullptr);
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_FALSE(image.HasMask());
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Each 'a' cell must be 0x00 on every channel and each other cell 0xC0.
            const unsigned char level = rows[y][x] == 'a' ? 0x00 : 0xC0;
            EXPECT_EQ(image.GetRed(x, y), level) << x << "," << y;
            EXPECT_EQ(image.GetGreen(x, y), level) << x << "," << y;
            EXPECT_EQ(image.GetBlue(x, y), level) << x << "," << y;
            // An alpha channel, where present, must be fully opaque.
            if (image.HasAlpha()) {
                EXPECT_EQ(image.GetAlpha(x, y), 255) << x << "," << y;
            }
        }
    }
}

TEST_F(TextView, IsAReadOnlyFixedPitchViewOfTheReadme)
{
    ASSERT_NE(g_textView, nullptr);
    EXPECT_EQ(g_textView->GetId(), 6000);
    EXPECT_EQ(g_textView->GetParent(), Frame());
    EXPECT_TRUE(g_textView->HasFlag(wxTE_MULTILINE));
    EXPECT_TRUE(g_textView->HasFlag(wxTE_READONLY));
    // A plain multi-line control: no rich text and no horizontal scrollbar.
    EXPECT_FALSE(g_textView->HasFlag(wxTE_RICH | wxTE_RICH2 | wxHSCROLL));
    EXPECT_FALSE(g_textView->IsEditable());
    EXPECT_EQ(g_textView->GetToolTipText(), "right-click for text options menu");

    const wxFont font = g_textView->GetFont();
    EXPECT_TRUE(font.IsFixedWidth());
    EXPECT_EQ(font.GetPointSize(), 10);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_FALSE(font.GetUnderlined());

    EXPECT_EQ(g_textView->GetValue(), kReadmeText);
    // The current text and the readme text agree as well as the view.
    EXPECT_EQ(g_currentText, g_readmeText);
    // Seen from its first line.
    EXPECT_EQ(g_textView->PositionToCoords(0).y, 0);

    // One sizer item with proportion 1, expanding, with no border, so the view fills the client
    // area.
    wxSizer* sizer = Frame()->GetSizer();
    ASSERT_NE(sizer, nullptr);
    ASSERT_EQ(sizer->GetItemCount(), 1u);
    const wxSizerItem* item = sizer->GetItem(size_t(0));
    EXPECT_EQ(item->GetWindow(), g_textView);
    EXPECT_EQ(item->GetProportion(), 1);
    EXPECT_TRUE(item->GetFlag() & wxEXPAND);
    EXPECT_EQ(item->GetBorder(), 0);
}

TEST_F(TextView, TypingChangesNothing)
{
    g_textView->SetFocus();
    // Keys go to the focused window, so typing waits until the view has the focus.
    ASSERT_TRUE(WaitUntil([] { return wxWindow::FindFocus() == g_textView; }, "the focus on the view"));
    // Keys reach the view in order, so once the last one is released the
    // control has had them all.
    struct LastKey : wxEvtHandler
    {
        bool released = false;
        void OnKeyUp(wxKeyEvent& event)
        {
            released = released || event.GetKeyCode() == WXK_BACK;
            event.Skip();
        }
    } lastKey;
    // Bound before typing, so the release of Backspace, the last key, cannot be missed.
    g_textView->Bind(wxEVT_KEY_UP, &LastKey::OnKeyUp, &lastKey);
    wxUIActionSimulator sim;
    sim.Text("abc");
    sim.Char(WXK_RETURN);
    sim.Char(WXK_DELETE);
    sim.Char(WXK_BACK);
    EXPECT_TRUE(WaitUntil([&] { return lastKey.released; }, "the view to take the last key"));
    g_textView->Unbind(wxEVT_KEY_UP, &LastKey::OnKeyUp, &lastKey);
    // Runs whatever the keys queued before the text is compared.
    Pump();
    EXPECT_EQ(g_textView->GetValue(), kReadmeText);
}

// Gives empty text when the clipboard cannot be opened or holds no text.
wxString ClipboardText()
{
    wxTextDataObject data;
    if (!wxTheClipboard->Open())
        return wxString();
    wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return data.GetText();
}

void EmptyTheClipboard()
{
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
}

TEST_F(TextView, WholeTextCanBeSelectedAndCopiedFromTheKeyboard)
{
    // Emptied first, so the wait below can be met only by this copy and not by an earlier one.
    EmptyTheClipboard();
    g_textView->SetFocus();
    ASSERT_TRUE(WaitUntil([] { return wxWindow::FindFocus() == g_textView; }, "the focus on the view"));
    wxUIActionSimulator sim;
    // Ctrl-A selects the whole text and Ctrl-C copies it.
    sim.Char('a', wxMOD_CONTROL);
    sim.Char('c', wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([] { return ClipboardText() == kReadmeText; }, "the readme on the clipboard"));
}

// The native control's own menu, as the tooltip and the readme describe it:
// a right click opens it, and its items are chosen by their mnemonics
// ("Select _All", "_Copy"), as GTK shows them.
TEST_F(TextView, ContextMenuSelectsAllAndCopies)
{
    EmptyTheClipboard();
    wxUIActionSimulator sim;
    // Each click at its own point: two right clicks close together in time
    // and place are a double click, which opens no menu.
    auto chooseFromTheMenu = [&](const wxPoint& point, char mnemonic) {
        // Moves the pointer, right-clicks, waits for the menu, checks that it opened at the
        // pointer, presses the mnemonic and waits for the menu to close.
        if (!MovePointer(g_textView, point))
            return testing::AssertionFailure() << "the pointer not on the view";
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        if (!WaitUntil([] { return !ShownPopupMenu().IsEmpty(); }, "the view's context menu on screen"))
            return testing::AssertionFailure() << "no menu opened on a right click";
        wxRect menu = ShownPopupMenu();
        // Growing the menu rectangle by 5 pixels on each side lets its corner sit a few pixels
        // from the pointer.
        EXPECT_TRUE(menu.Inflate(5).Contains(g_textView->ClientToScreen(point)))
            << "the menu at the pointer";
        sim.Char(mnemonic);
        if (!WaitUntil([] { return ShownPopupMenu().IsEmpty(); }, "the context menu to close"))
            return testing::AssertionFailure() << "the menu stayed open";
        return testing::AssertionSuccess();
    };

    // (100, 100) and (300, 150) lie far apart, so the second right click is not taken as a double
    // click.
    ASSERT_TRUE(chooseFromTheMenu(wxPoint(100, 100), 'a')) << "Select All";
    // Select All must mark the text from 0 to its last position.
    const long last = g_textView->GetLastPosition();
    ASSERT_TRUE(WaitUntil([&] {
        long from = -1, to = -1;
        g_textView->GetSelection(&from, &to);
        return from == 0 && to == last;
    }, "the whole text selected"));

    ASSERT_TRUE(chooseFromTheMenu(wxPoint(300, 150), 'c')) << "Copy";
    EXPECT_TRUE(WaitUntil([] { return ClipboardText() == kReadmeText; },
                          "the view's whole text on the clipboard"));
    // Copying must leave the text unchanged.
    EXPECT_EQ(g_textView->GetValue(), kReadmeText);
}

TEST_F(StatusBar, HasThreeEqualFieldsAndGreetsTheUser)
{
    wxStatusBar* statusBar = Frame()->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(statusBar->GetId(), 0);
    EXPECT_EQ(statusBar->GetName(), "status_line");
    // The whole style: the size grip and what the toolkit adds to any bar.
    {
        // A bar built with only the size grip shows what the toolkit adds to any bar's style, so
        // the comparison holds on any toolkit build.
        wxStatusBar* gripOnly = new wxStatusBar(Frame(), wxID_ANY, wxSTB_SIZEGRIP);
        EXPECT_EQ(statusBar->GetWindowStyleFlag(), gripOnly->GetWindowStyleFlag());
        gripOnly->Destroy();
    }
    ASSERT_EQ(statusBar->GetFieldsCount(), 3);
    EXPECT_EQ(statusBar->GetStatusText(0), "Welcome to Vellumar!");
    EXPECT_EQ(statusBar->GetStatusText(1), "");
    EXPECT_EQ(statusBar->GetStatusText(2), "");

    // Equal thirds at the first size and after growing and shrinking.
    for (const wxSize size : {wxSize(), wxSize(900, 600), wxSize(300, 200)}) {
        if (size != wxSize()) {
            Frame()->SetSize(size);
            // Waits for both the frame and the bar, since the bar's new width can come later than
            // the frame's.
            ASSERT_TRUE(WaitUntil([&] {
                return Frame()->GetSize() == size &&
                       statusBar->GetSize().x == Frame()->GetClientSize().x;
            }, "the frame and its status bar at the new size"));
        }
        SCOPED_TRACE(Frame()->GetSize().x);
        EXPECT_EQ(statusBar->GetSize().x, Frame()->GetClientSize().x);
        wxRect fields[3];
        for (int field = 0; field < 3; ++field)
            ASSERT_TRUE(statusBar->GetFieldRect(field, fields[field]));
        // A width that does not divide by three leaves spare pixels, so neighbouring fields may
        // differ by one.
        EXPECT_LE(std::abs(fields[0].width - fields[1].width), 1);
        EXPECT_LE(std::abs(fields[1].width - fields[2].width), 1);
    }
}

TEST_F(Geometry, FittedToTheViewWithTheStatusBarInside)
{
    // The bar heights are read first, for the sums below.
    const int menuBarHeight = Frame()->GetMenuBar()->GetSize().y;
    const int toolBarHeight = Frame()->GetToolBar()->GetSize().y;
    const int statusBarHeight = Frame()->GetStatusBar()->GetSize().y;
    ASSERT_GT(statusBarHeight, 0);

    // As the X server has it: where the frame stands, and the window inside
    // the decorations.
    const WindowOnScreen onScreen = MainWindowOnScreen();
    // The frame, decorations included, stands at (10, 20), and the toolkit reports the same
    // position.
    EXPECT_EQ(onScreen.frame.x, 10);
    EXPECT_EQ(onScreen.frame.y, 20);
    EXPECT_EQ(Frame()->GetPosition(), wxPoint(10, 20));
    // Menu bar, toolbar and the fitted 620 x 300; nothing for the status bar.
    EXPECT_EQ(onScreen.inside.width, 620);
    // With a 30-pixel menu bar and a 40-pixel toolbar, the inside is 370 high.
    EXPECT_EQ(onScreen.inside.height, menuBarHeight + toolBarHeight + 300);

    EXPECT_EQ(Frame()->GetToolBar()->GetSize().x, 620);
    EXPECT_EQ(Frame()->GetStatusBar()->GetSize().x, 620);
    // The status bar takes its height from the 300: a 25-pixel bar leaves a 620 x 275 client area.
    EXPECT_EQ(Frame()->GetClientSize(), wxSize(620, 300 - statusBarHeight));
    EXPECT_EQ(g_textView->GetSize(), wxSize(620, 300 - statusBarHeight));
    EXPECT_EQ(g_textView->GetPosition(), wxPoint(0, 0));

    // The outer size is the inner one plus the window manager's decorations.
    const wxSize outer = Frame()->GetSize();
    EXPECT_GE(outer.x, 620);
    EXPECT_GE(outer.y, onScreen.inside.height);
    // Prints the measured sizes to the test output.
    std::printf("outer %d x %d, window %d x %d, client %d x %d, view %d x %d, "
                "menu bar %d, toolbar %d, status bar %d\n",
                outer.x, outer.y, onScreen.inside.width, onScreen.inside.height, Frame()->GetClientSize().x,
                Frame()->GetClientSize().y, g_textView->GetSize().x, g_textView->GetSize().y,
                menuBarHeight, toolBarHeight, statusBarHeight);
}

TEST_F(Geometry, ViewFollowsEveryResize)
{
    // Grows, shrinks and then returns to a middle size.
    for (const wxSize size : {wxSize(1000, 700), wxSize(200, 150), wxSize(640, 480)}) {
        Frame()->SetSize(size);
        // All three are waited for, since the window manager applies a resize asynchronously.
        ASSERT_TRUE(WaitUntil([&] {
            return Frame()->GetSize() == size &&
                   g_textView->GetSize() == Frame()->GetClientSize() &&
                   Frame()->GetStatusBar()->GetSize().x == Frame()->GetClientSize().x;
        }, "the frame, view and status bar at the new size")) << "frame " << size.x << " x " << size.y;
        EXPECT_EQ(g_textView->GetPosition(), wxPoint(0, 0));
    }
}

}
