// How long the program makes the user wait on the largest books the format
// allows (1,000 chart rows, 32,700 postings): opening them from the list of
// bookkeepings until the main window shows their counts, and the journal
// in date order until its first rows are painted. A small timed harness
// (QElapsedTimer, each step painted before the clock stops), run under
// Xvfb by bench/gui_timing.sh; prints the median of several runs in ms.
#include "generator/generate_books.h"
#include "model/prompter.h"
#include "model/session.h"
#include "ui/FileForm.h"
#include "ui/JournalForm.h"
#include "ui/MainMenu.h"
#include "ui/Program.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::ui;

// Answers every question with No: nothing is entered or changed.
class NoPrompter : public Prompter {
public:
    MessageAnswer Show(const Message& m) override {
        return m.buttons == MessageButtons::YesNo || m.buttons == MessageButtons::YesNoCancel ? MessageAnswer::No
                                                                                               : MessageAnswer::Ok;
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Elapsed(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// From pressing Open in the list until the main window has painted the counts.
double OpenFromList(MainMenu& window) {
    window.ShowBookkeepingList();
    QApplication::processEvents();
    FileForm* list = window.BookkeepingList();
    auto* files = list->findChild<QListWidget*>("FileList");
    const QList<QListWidgetItem*> found = files->findItems("FULL.VLM", Qt::MatchExactly);
    if (found.isEmpty()) return -1;
    files->setCurrentItem(found.front());
    QElapsedTimer t;
    t.start();
    list->findChild<QPushButton*>("Laden_Button")->click();
    QApplication::processEvents();
    window.repaint();
    const double ms = Elapsed(t);
    if (!window.findChild<QLabel*>("StatusLabel")->text().contains("32")) return -1;
    return ms;
}

// From pressing OK in the journal (order by date) until its first rows are painted.
double JournalByDate(MainMenu& window) {
    window.Entry("Ansch_Jour")->trigger();
    QApplication::processEvents();
    auto* journal = window.findChild<JournalForm*>();
    if (journal == nullptr) return -1;
    journal->findChild<QRadioButton*>("NachDatNrButton")->click();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    journal->findChild<QPushButton*>("OKButton")->click();
    QApplication::processEvents();
    journal->Grid()->viewport()->repaint();
    const double ms = Elapsed(t);
    const bool rows = journal->Grid()->model()->rowCount() > 30000;
    const QPointer<JournalForm> open(journal);
    journal->close();
    QApplication::processEvents();
    delete open.data(); // when closing left it
    return rows ? ms : -1;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "velmora-gui-timing";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "config");
    setenv("VELMORA_HOME", home.c_str(), 1);
    setenv("VELMORA_CONFIG_DIR", (home / "config").c_str(), 1);
    {
        NoPrompter prompter;
        StatusWindow status;
        Session session(prompter, status);
        session.ProgramDir = home;
        const generator::GenerateRequest request{"FULL", generator::BooksSize::Full, UiLanguage::English, 1};
        if (generator::GenerateBooks(session, request).ErrorField != 0) return 1;
    }
    std::FILE* settings = std::fopen((home / "VELMORA.INI").c_str(), "wb");
    std::fwrite("44614\1\0", 1, 7, settings);
    std::fclose(settings);

    QApplication app(argc, argv);
    NoPrompter prompter;
    StatusWindow status;
    Program program(prompter, status);
    program.Start();
    MainMenu& window = *program.MainWindow();
    window.show();
    QApplication::processEvents();
    const int runs = 9;
    std::vector<double> open, journal;
    for (int i = 0; i < runs; ++i) {
        open.push_back(OpenFromList(window));
        journal.push_back(JournalByDate(window));
    }
    if (std::min(*std::min_element(open.begin(), open.end()), *std::min_element(journal.begin(), journal.end())) < 0) {
        std::fprintf(stderr, "gui_timing: a step did not show what it should\n");
        return 1;
    }
    const auto largest = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("open the full-size books from the list: %.1f ms (median of %d, at most %.1f)\n", Median(open), runs,
                largest(open));
    std::printf("journal by date, first rows painted: %.1f ms (median of %d, at most %.1f)\n", Median(journal), runs,
                largest(journal));
    std::filesystem::remove_all(home);
    return 0;
}
