// Showing Psalm 119, in-process on the real toolkit: the Go tool's handler
// (decode, Clear, SetValue, status fields) against the text control's own
// Clear and SetValue of the same, already decoded text, alternating.
// Run under an X server:
//   sh tests/viewer/with_x.sh build/bench/show_chapter_bench [ROUNDS]
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chapter_text.h"
#include "module_state.h"
#include "viewer_session.h"

namespace {

constexpr int kPsalms = 18;
constexpr int kPsalm119 = 118;

struct Figures {
    std::vector<double> call;     // the call alone
    std::vector<double> settled;  // the call and the redraw it causes
};

// The quartiles are the medians of the lower and the upper half.
void Print(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t half = ms.size() / 2;
    const std::vector<double> lower(ms.begin(), ms.begin() + half);
    const std::vector<double> upper(ms.end() - half, ms.end());
    std::printf("  %-34s median %8.3f  q1 %8.3f  q3 %8.3f  min %8.3f  max %8.3f\n", name,
                Median(ms), Median(lower), Median(upper), ms.front(), ms.back());
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    if (rounds < 2) {
        std::fprintf(stderr, "usage: show_chapter_bench [ROUNDS >= 2]\n");
        return 2;
    }
    int wxArgc = 1;
    wxFrame* frame = StartViewer(wxArgc, argv);
    if (!frame)
        return 2;
    PickBook(kPsalms);
    PickChapter(kPsalm119);
    Pump();
    const wxString text = ChapterText(kPsalms, kPsalm119);

    Figures go, control;
    std::vector<double> decode;
    for (int r = 0; r < rounds; ++r) {
        double start = Now();
        ClickGo(frame);
        double end = Now();
        Pump();
        go.call.push_back((end - start) * 1e3);
        go.settled.push_back((Now() - start) * 1e3);
        if (g_textView->GetValue() != text) {
            std::fprintf(stderr, "Go did not show Psalm 119\n");
            return 1;
        }

        start = Now();
        g_textView->Clear();
        g_textView->SetValue(text);
        end = Now();
        Pump();
        control.call.push_back((end - start) * 1e3);
        control.settled.push_back((Now() - start) * 1e3);

        start = Now();
        const wxString decoded = ChapterText(kPsalms, kPsalm119);
        decode.push_back((Now() - start) * 1e3);
        if (decoded.length() != text.length())
            return 1;
    }

    std::printf("Psalm 119 (%zu characters), %d rounds, ms\n", text.length(), rounds);
    Print("Go (OnGo)", go.call);
    Print("Clear + SetValue", control.call);
    Print("ChapterText alone", decode);
    Print("Go, until redrawn", go.settled);
    Print("Clear + SetValue, until redrawn", control.settled);
    const double added = Median(go.call) / Median(control.call) - 1;
    const double addedSettled = Median(go.settled) / Median(control.settled) - 1;
    std::printf("Go adds %.1f%% to Clear + SetValue (%.1f%% until redrawn)\n", added * 100,
                addedSettled * 100);
    return StopViewer(frame) ? 0 : 1;
}
