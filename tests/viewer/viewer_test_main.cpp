// Starts the toolkit with the application object that the viewer module
// registers, then runs the tests; each test gets a main window from OnInit.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include "viewer_fixture.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (!wxEntryStart(argc, argv))
        return 2;
    RecordStartupState();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
