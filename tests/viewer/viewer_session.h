// Starts and stops the viewer in this process on the real toolkit (under an
// X server, e.g. tests/viewer/with_x.sh), for the programs that run it
// whole: the soak and the in-process benchmarks.
#pragma once

#include <wx/wx.h>

#include "timing.h"
#include "viewer_driver.h"

// Starts the toolkit with the viewer's application object and waits until
// its main window is shown and active; null, with a line on stderr, if
// that fails.
wxFrame* StartViewer(int& argc, char** argv);
// Destroys the main window and cleans the toolkit up; false, with a line
// on stderr, if the window did not go.
bool StopViewer(wxFrame* frame);
