#pragma once
// The main window: the frame that holds the menus, the toolbar, the status
// line and every other window of the program. What may be chosen is decided
// by UpdateMainMenuState in the shell; this class shows it and runs the
// entries that are wired to a window.
// Only declarations of the core types here: moc of Qt 6.4 cannot read the
// C++20 headers (<compare>) that the model uses.
#include "model/callers.h"
#include "model/report_key.h"
#include "posting/posting_form_request.h"
#include "model/ui_language.h"

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QPrinter;
class QToolButton;

namespace velmora {
class PrintJob;
struct Bookkeeping;
struct CalendarDate;
struct ExportOptions;
struct ExportSubject;
struct Listing;
class StaleViews;
struct MainMenuState;
struct SearchValues;
struct Session;
}

namespace velmora::ui {

struct EvaluationDesk;
class FileForm;
class MandantForm;
class HelpDesk;

class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    MainMenu(Session& session, Bookkeeping& books, HelpDesk& help, QWidget* parent = nullptr);
    ~MainMenu() override;
    QMdiArea* Workspace() const { return workspace_; }

    // Enables the window and sets captions, enabling, toolbar, status line
    // and window caption for the open bookkeeping and the language.
    void UpdateMainMenu();
    // Switches the language at once and keeps it in VELMORA.INI.
    void SetLanguage(UiLanguage lang);
    void ShowHelp(long topic);
    void ShowHelpForKey(int key, long topic);

    // Set when the start screen is confirmed: the first activation then
    // offers the list of bookkeepings.
    void SetFirstActivation() { firstActivation_ = true; }
    void SetBookkeepingListOpener(std::function<void()> opener) { openBookkeepingList_ = std::move(opener); }

    // A menu or entry of the menu bar by design name (a menu's own action
    // for menus); nullptr for an unknown name.
    QAction* Entry(std::string_view name) const;
    QToolButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    // Whether choosing the entry opens its window yet.
    bool IsWired(std::string_view name) const;

    // The list of bookkeepings (Datei_Laden, button 0, the first activation),
    // saving the open one's structure first; nullptr while it is not shown.
    void ShowBookkeepingList();
    FileForm* BookkeepingList() const;
    // The chart of accounts editor, once it exists: NeueBuch_Form's OK leads there.
    void SetChartEditorOpener(std::function<void()> open) { openChartEditor_ = std::move(open); }
    // Where the day is taken from that decides which periodic postings
    // have fallen due (the system's date unless a test fixes one).
    void SetToday(std::function<CalendarDate()> today);
    // How the export window asks for its file (the tests answer it).
    void SetExportFileChooser(std::function<QString(const QString& proposedPath)> choose) {
        exportFileChooser_ = std::move(choose);
    }
    // Enters the periodic postings that have fallen due, after the
    // question, into the posting form's list; saves the structure.
    void EnterDuePostings();

signals:
    // The program has ended through the exit command or the close box.
    void programEnded();
    // Sent before the captions change: windows that keep their texts while
    // open close themselves, so that they come back in the new language.
    void languageSwitched();

private slots:
    void PostingFormClosed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void WireEntries();
    void Choose(const std::string& name);
    void SetMenuCaptions();
    void ApplyState(const MainMenuState& state);
    void OnActivation();

    void EndByExitCommand();
    void ShowStartScreenOption();
    void ShowRegionalSettings();
    void ShowImport();
    // The export window for a report; `listing` as a window built it.
    void ShowExport(const ExportSubject& subject, const Listing* listing);
    void ShowCalculator();
    void ShowBackup();
    void ShowPrinterSetup();
    // A printout of the open bookkeeping, previewed first.
    void PrintReport(const std::function<void(PrintJob&)>& report, bool landscape = false);
    void ShowClients();
    // Opens the bookkeeping the client window chose; true when it is open.
    bool OpenClientBookkeeping(const std::string& fileName);
    void StartRestore();
    void FormatsChanged();
    void ShowPasswordDefinition();
    void ShowChartEditorFromMenu();
    // The window of an evaluation, for viewing, printing or exporting it.
    void OpenEvaluationWindow(Evaluation evaluation, EvaluationMode mode);
    // What the evaluation windows reach of the main window.
    EvaluationDesk Desk();
    void ShowPostingSearch();
    void ShowAccountPlanning();
    void StartBudgetTakeOver();
    void AskLastCompleteMonthFromMenu();
    void ShowVatLineDefinition();
    void ShowVatValues();
    template <typename Window> void ShowWorkspaceWindow(Window* window);
    void ShowStatistics();
    // The posting form for new postings, or for one posting of another window.
    void ShowPostingFormFor(PostingCaller caller, PostingFormUse use, std::int32_t number);
    void ShowPostingFormForNewPostings();
    void ShowPostingFormOptionsWindow();
    void ShowStandardPostings();
    void ShowPeriodicPostings();
    void ShowSheetOptionsWindow();
    void StartNewBookkeepingFromMenu();
    void ShowPeriodDialogFromMenu();
    void StartCarryForward();
    // A new bookkeeping from Datei_Neu or from the list.
    void StartNewBookkeeping(ReturnForm returnForm);
    void ShowPeriodDialog(bool carryForward, ReturnForm returnForm);
    void AfterPeriodDialog(int next, bool enterDuePostings, ReturnForm returnForm);
    void ShowNewBookkeepingStep(ReturnForm returnForm);
    void ShowAbout();

    Session& session_;
    Bookkeeping& books_;
    HelpDesk& help_;
    QMdiArea* workspace_;
    QLabel* statusLabel_ = nullptr;
    std::map<std::string, QAction*, std::less<>> entries_;
    // The one place where an entry gets its window: entries not listed here
    // stay disabled whatever the rules allow.
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    std::vector<QToolButton*> buttons_;      // Command1(0) .. Command1(10)
    std::vector<QAction*> buttonActions_;    // their places on the toolbar
    std::function<void()> openBookkeepingList_;
    QPointer<FileForm> fileForm_;
    QPointer<MandantForm> clientForm_;
    std::function<void()> openChartEditor_;
    // Which views a posting made stale: shared by the posting form and the views.
    std::unique_ptr<StaleViews> views_;
    // The search window's values, shown again at its next opening.
    std::unique_ptr<SearchValues> searchValues_;
    std::function<CalendarDate()> today_;
    bool firstActivation_ = false;
    bool ending_ = false;
    // The printer every printout goes to, chosen under Printer setup.
    std::unique_ptr<QPrinter> printer_;
    // The export window's choices, kept while the program runs.
    std::unique_ptr<ExportOptions> exportOptions_;
    std::function<QString(const QString&)> exportFileChooser_;
    // The folder backed up to last, while the program runs.
    std::filesystem::path backupTarget_;
};

} // namespace velmora::ui
