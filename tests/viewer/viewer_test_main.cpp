// Starts the toolkit with the application object that the viewer module
// registers, then runs the tests; each test gets a main window from OnInit.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/log.h>
#include <wx/wx.h>

#include "viewer_fixture.h"

namespace {
// A failed toolkit assertion fails the running test instead of waiting for
// someone to answer its message box.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion " << cond.utf8_string() << " in " << func.utf8_string() << ": "
        << msg.utf8_string();
}
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    wxSetAssertHandler(FailOnAssert);
    // The native controls' own texts untranslated: the view's context menu
    // is worked through the mnemonics of the items that the readme names.
    setenv("LC_ALL", "C.UTF-8", 1);
    if (!wxEntryStart(argc, argv))
        return 2;
    // Log messages go to the test's output, not to message boxes that
    // would wait for someone to close them.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    RecordStartupState();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
