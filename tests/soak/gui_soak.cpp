// A soak of the viewer, in-process on the real toolkit: random steps (pick a
// book, pick a chapter, Go, Help > Readme), and after every step the view,
// both lists and the three status fields are checked against a model of
// what the handlers must leave behind. The chapter texts it expects are
// read from the source text, not from the store.
//   sh tests/viewer/with_x.sh build/tests/soak/gui_soak [STEPS] [SEED]
#include <wx/choice.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "books.h"
#include "ids.h"
#include "module_state.h"
#include "texts.h"
#include "viewer_session.h"

namespace {

// Expected chapter texts by running chapter number - 1, as "c:v text\n"
// lines made from the "<book> <c>:<v> <text>" lines of the source.
std::vector<std::string> ReadExpectedChapters(const char* path)
{
    std::ifstream in(path);
    std::vector<std::string> chapters(kChapterTotal);
    std::string line;
    int verse = 0;
    for (int chapter = 0; chapter < kChapterTotal; ++chapter) {
        const int verses = g_chapterFirstVerse[chapter + 1] - g_chapterFirstVerse[chapter];
        for (int v = 0; v < verses && std::getline(in, line); ++v, ++verse) {
            // The reference is the last blank-separated "c:v" in front of the
            // text; book names hold no colon.
            const std::size_t colon = line.find(':');
            const std::size_t start = line.rfind(' ', colon) + 1;
            chapters[chapter] += line.substr(start) + "\n";
        }
    }
    if (verse != kVerseTotal) {
        std::fprintf(stderr, "%s: expected %d verses, read %d\n", path, kVerseTotal, verse);
        std::exit(2);
    }
    return chapters;
}

// What the window must show.
struct Model {
    std::string view = kReadmeText;
    std::string fields[3] = {"Welcome to Vellumar!", "", ""};
    int book = -1;     // the book list's selection
    int chapter = -1;  // the chapter list's selection
    int chapterItems = 1;
    bool initialChapterItem = true;  // the single empty item of the start
};

class Soak
{
public:
    Soak(wxFrame* frame, std::vector<std::string> chapters, unsigned seed)
        : frame_(frame), chapters_(std::move(chapters)), random_(seed)
    {
    }

    // One random step; false after the first difference, which it reports.
    bool Step(long step)
    {
        const char* action = "";
        switch (Pick(10)) {
        case 0: case 1: {
            const int book = Pick(kBookCount);
            action = "pick a book";
            PickBook(book);
            model_.book = book;
            model_.chapter = -1;
            model_.chapterItems = ChapterCount(book);
            model_.initialChapterItem = false;
            break;
        }
        case 2: case 3: case 4: {
            const int chapter = Pick(model_.chapterItems);
            action = "pick a chapter";
            PickChapter(chapter);
            model_.chapter = chapter;
            break;
        }
        case 5: case 6: case 7: case 8:
            action = "Go";
            ClickGo(frame_);
            if (model_.book >= 0 && model_.chapter >= 0) {
                model_.view = chapters_[g_bookFirstChapter[model_.book] - 1 + model_.chapter];
                model_.fields[0] = "Currently viewing:";
                model_.fields[1] = g_bookNameTexts[model_.book];
                model_.fields[2] = "Chapter " + std::to_string(model_.chapter + 1);
            }
            break;
        default:
            action = "Readme";
            ChooseMenuItem(frame_, ID_README);
            model_.view = kReadmeText;
            model_.fields[0] = "Currently viewing:";
            model_.fields[1] = "Vellumar Readme";
            model_.fields[2] = "";
            break;
        }
        Pump();
        const std::string fault = Check();
        if (!fault.empty()) {
            std::fprintf(stderr, "step %ld (%s): %s\n", step, action, fault.c_str());
            return false;
        }
        return true;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Check() const
    {
        if (g_textView->GetValue().ToStdString() != model_.view)
            return "the view holds " + std::to_string(g_textView->GetValue().length()) +
                   " characters, not the " + std::to_string(model_.view.length()) + " expected";
        const wxStatusBar* bar = frame_->GetStatusBar();
        for (int field = 0; field < 3; ++field)
            if (bar->GetStatusText(field).ToStdString() != model_.fields[field])
                return "status field " + std::to_string(field) + " reads \"" +
                       bar->GetStatusText(field).ToStdString() + "\", not \"" +
                       model_.fields[field] + "\"";
        if (g_bookChoice->GetCount() != static_cast<unsigned>(kBookCount))
            return "the book list holds " + std::to_string(g_bookChoice->GetCount()) + " items";
        for (int book = 0; book < kBookCount; ++book)
            if (g_bookChoice->GetString(book) != g_bookNameTexts[book])
                return "book list item " + std::to_string(book) + " is wrong";
        if (g_bookChoice->GetSelection() != model_.book)
            return "the book list selects " + std::to_string(g_bookChoice->GetSelection());
        if (g_chapterChoice->GetCount() != static_cast<unsigned>(model_.chapterItems))
            return "the chapter list holds " + std::to_string(g_chapterChoice->GetCount()) +
                   " items, not " + std::to_string(model_.chapterItems);
        for (int item = 0; item < model_.chapterItems; ++item) {
            const std::string expected =
                model_.initialChapterItem ? "" : "Chapter " + std::to_string(item + 1);
            if (g_chapterChoice->GetString(item).ToStdString() != expected)
                return "chapter list item " + std::to_string(item) + " reads \"" +
                       g_chapterChoice->GetString(item).ToStdString() + "\"";
        }
        if (g_chapterChoice->GetSelection() != model_.chapter)
            return "the chapter list selects " + std::to_string(g_chapterChoice->GetSelection()) +
                   ", not " + std::to_string(model_.chapter);
        return "";
    }

    wxFrame* frame_;
    const std::vector<std::string> chapters_;
    std::mt19937 random_;
    Model model_;
};

} // namespace

int main(int argc, char** argv)
{
    const long steps = argc > 1 ? std::atol(argv[1]) : 20000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    std::vector<std::string> chapters = ReadExpectedChapters(VELLUMAR_SOURCE_TEXT);
    int wxArgc = 1;
    wxFrame* frame = StartViewer(wxArgc, argv);
    if (!frame)
        return 2;
    Soak soak(frame, std::move(chapters), seed);
    const double start = Now();
    long step = 1;
    for (; step <= steps; ++step) {
        if (!soak.Step(step))
            break;
        if (step % 1000 == 0)
            std::printf("%ld steps, %.1f s\n", step, Now() - start);
    }
    const bool passed = step > steps;
    std::printf("%s: %ld of %ld steps (seed %u) in %.1f s\n", passed ? "passed" : "FAILED",
                passed ? steps : step - 1, steps, seed, Now() - start);
    const bool stopped = StopViewer(frame);
    return passed && stopped ? 0 : 1;
}
