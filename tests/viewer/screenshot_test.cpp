// Leaves pictures of the screen and of the main window with Psalm 119 on
// view, for people to look at; the directory comes from VELLUMAR_SCREENSHOTS.
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <cstdlib>

#include "chapter_text.h"
#include "module_state.h"
#include "viewer_fixture.h"

namespace {

using Screenshot = ViewerTest;

TEST_F(Screenshot, Psalm119OnView)
{
    const char* directory = std::getenv("VELLUMAR_SCREENSHOTS");
    if (!directory)
        GTEST_SKIP() << "VELLUMAR_SCREENSHOTS names no directory";
    PickBook(18);
    PickChapter(118);
    ClickGo();
    ASSERT_EQ(g_textView->GetValue(), ChapterText(18, 118));
    ASSERT_EQ(g_textView->GetNumberOfLines(), 177);  // 176 verses and the empty last line
    Frame()->Update();
    Pump();

    ASSERT_TRUE(wxFileName::Mkdir(directory, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The whole screen, and the main window alone with its title bar (the
    // picture at the top of README.md, as docs/main-window.png).
    struct Shot
    {
        const char* file;
        const char* window;
        const char* options;
        const char* format;
    };
    // The small one in 16 colours, which keeps the text sharp.
    for (const Shot& shot : {Shot{"psalms119.png", "root", "", ""},
                             Shot{"main-window.png", "Vellumar - a KJV Bible Viewer",
                                  "-frame -strip +dither -colors 16 ", "PNG8:"}}) {
        const wxString file = wxFileName(directory, shot.file).GetFullPath();
        if (wxFileExists(file)) {
            ASSERT_TRUE(wxRemoveFile(file));
        }
        const wxString command =
            wxString::Format("import %s-window '%s' '%s%s'", shot.options, shot.window,
                             shot.format, file);
        ASSERT_EQ(std::system(command.utf8_str()), 0) << command;
        EXPECT_TRUE(wxFileExists(file));
    }
}

}
