// The fixture of the in-process viewer tests: a fresh main window for every
// test, and ways to work it through the toolkit's own event paths.
#pragma once

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <functional>
#include <vector>

#include "viewer_driver.h"

// What the module state looked like after the toolkit started, before the
// first main window was built.
struct StartupState
{
    bool appIsViewerApp = false;
    bool currentTextEmpty = false;
    bool viewFontOk = false;
};
void RecordStartupState();
const StartupState& GetStartupState();

// Everything on screen that the handlers may change.
struct ViewState
{
    wxString view;
    wxString fields[3];
    int bookSelection = 0;
    int chapterSelection = 0;
    wxArrayString chapterItems;
};
bool operator==(const ViewState& a, const ViewState& b);
void PrintTo(const ViewState& state, std::ostream* os);

// What a modal dialog showed while it was open, read off the shown window.
struct ShownDialog
{
    int opened = 0;          // dialogs shown modally
    bool seen = false;       // on screen and active before it was closed
    wxString title;
    wxWindow* parent = nullptr;
    wxRect rect;             // on screen
    // Its static texts, top to bottom, and the screen row of each one's top.
    std::vector<wxString> texts;
    std::vector<int> textTops;
    // Its pictures on screen, and how many colours the screen shows there.
    std::vector<wxRect> pictures;
    std::vector<int> pictureColours;
    std::vector<wxString> buttons;
    bool closedByClick = false;  // by a mouse click on its first button
};

class ViewerTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static wxFrame* Frame();
    // Handles everything pending until the toolkit is idle.
    static void Pump();
    // Pumps until the condition holds; fails, naming what it waited for,
    // if it still does not after 30 s, so that a test cannot hang.
    static testing::AssertionResult WaitUntil(const std::function<bool()>& condition,
                                              const char* what);

    // The user picks an entry: the list's selection changes and the list
    // sends its selection event, as the native control's callback does.
    static void PickBook(int book);
    static void PickChapter(int chapter);
    // The toolbar's click on the Go tool, as its native button reports it.
    static void ClickGo();
    // A menu item chosen: the menu sends its command, as on activation.
    static void ChooseMenuItem(int id);
    // Moves the pointer to a point of the window (client coordinates) and
    // waits until the window reports the pointer's motion there.
    static testing::AssertionResult MovePointer(wxWindow* window, const wxPoint& point);

    static ViewState State();
    // The main window on screen as the X server has it, once the window
    // manager holds it active.
    static WindowOnScreen MainWindowOnScreen();

    // Runs `open`, which is to open a modal dialog. Once the dialog is on
    // screen and active, notes what it shows and closes it with a mouse
    // click on its first button; one that is not shown, or does not close,
    // within 30 s is ended and the test fails.
    static ShownDialog ShowDialog(const std::function<void()>& open);
};
