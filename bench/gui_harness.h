// Runs the viewer in this process on the real toolkit (under an X server,
// e.g. tests/viewer/with_x.sh) and works it through the toolkit's own event
// paths, for the in-process benchmarks and the soak.
#pragma once

#include <wx/wx.h>

#include <functional>

// Starts the toolkit with the viewer's application object and waits until
// its main window is shown and active; null if that fails.
wxFrame* StartViewer(int& argc, char** argv);
// Destroys the main window and cleans the toolkit up.
void StopViewer(wxFrame* frame);

// Handles everything pending, idle time included.
void Pump();
// Pumps until the condition holds, at most 30 s.
bool WaitUntil(const std::function<bool()>& condition);

// The user's actions, as the native controls report them.
void PickBook(int book);
void PickChapter(int chapter);
void ClickGo(wxFrame* frame);
void ChooseMenuItem(wxFrame* frame, int id);

// Seconds on a monotonic clock.
double Now();
