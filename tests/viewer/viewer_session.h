// Runs the viewer in this process on the real toolkit (under an X server,
// e.g. tests/viewer/with_x.sh) and works it through the toolkit's own event
// paths, for the in-process benchmarks and the soak.
#pragma once

#include <wx/wx.h>

#include "timing.h"
#include "viewer_driver.h"

// Starts the toolkit with the viewer's application object and waits until
// its main window is shown and active; null if that fails.
wxFrame* StartViewer(int& argc, char** argv);
// Destroys the main window and cleans the toolkit up.
void StopViewer(wxFrame* frame);
