/*
 * The main window of the bookkeeping program. It builds the menu bar from the MainMenuEntries
 * table and a fixed toolbar, maps each entry name to a handler in handlers_, and runs that handler
 * through Choose when an action or button fires. UpdateMainMenu recomputes everything that depends
 * on the open books and the session: enabled entries, captions, the language tick, toolbar
 * visibility, status text and title. Most handlers call it once their dialog or window closes.
 * Forms, evaluations, printing and export receive session_, books_ and the shared views_ record,
 * and Desk bundles these with callbacks that lead back into this window. The first activation or
 * show opens the bookkeeping list, and closing goes through closeEvent, which asks for
 * confirmation unless EndByExitCommand has already ended the program.
 */
#include "ui/MainMenu.h"

#include "evaluations/search_form.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "shell/main_menu_state.h"
#include "shell/menu_texts.h"
#include "posting/due_postings.h"
#include "posting/posting_form_request.h"
#include "posting/stale_views.h"
#include "shell/open_bookkeeping.h"
#include "shell/period_dialog.h"
#include "shell/program_end.h"
#include "shell/startup.h"
#include "model/posting_index.h"
#include "model/structure_file.h"
#include "ui/AboutBox.h"
#include "ui/AccountListOpeners.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"
#include "ui/BuchenForm.h"
#include "ui/EvaluationWindows.h"
#include "ui/BuchperiodeForm.h"
#include "ui/FileForm.h"
#include "ui/KontenlisteForm.h"
#include "ui/KontenplanForm.h"
#include "ui/KtoblattModeForm.h"
#include "ui/TextmodeForm.h"
#include "model/settings_files.h"
#include "shell/regional_settings.h"
#include "shell/template_folders.h"
#include "shell/backup.h"
#include "model/text_helpers.h"
#include "output/chart_printout.h"
#include "output/listing_export.h"
#include "output/listing_printout.h"
#include "output/memo_printout.h"
#include "ui/Calculator.h"
#include "ui/PrintPreview.h"
#include <QPrintDialog>
#include <QPrinter>
#include "ui/SichernForm.h"
#include "shell/bookkeeping_list.h"
#include "ui/MandantForm.h"
#include <QApplication>
#include <QFileDialog>
#include "ui/FileExportForm.h"
#include "ui/FileImportForm.h"
#include "ui/LandEinstForm.h"
#include "ui/NeueBuchForm.h"
#include "ui/PassWDefForm.h"
#include "ui/PassWEntForm.h"
#include "ui/PeriBuListForm.h"
#include "ui/StaBuListForm.h"
#include "ui/StartOptForm.h"
#include "ui/StatistikForm.h"
#include "ui/UstVordeForm.h"
#include "ui/ListingWindow.h"

#include <QCloseEvent>
#include <QTimer>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <array>

namespace velmora::ui {
namespace {

// The toolbar, left to right: the entry each button stands for, the
// freedesktop icon name where the desktop has a fitting one, and our own
// icon (also used when the desktop theme lacks the named one).
struct ToolbarButtonSpec {
    // Name of the menu entry the button triggers; SetMenuCaptions also looks it up to take that
    // entry's caption as the tooltip.
    const char* Entry;
    const char* ThemeIcon; // nullptr: the desktop has no icon for this bookkeeping task
    // Base name of a resource under :/icons/, to which .svg is appended.
    const char* OwnIcon;
};

// Order matters: the index i fixes the separator positions in BuildToolbar, the slot read from
// state.ButtonVisible[i] and the matching slots of buttons_ and buttonActions_, so inserting an
// entry shifts all of them.
constexpr std::array<ToolbarButtonSpec, kToolbarButtonCount> kToolbar{{
    {"Datei_Laden", "document-open", "open"},
    {"Datei_Sichern", "media-floppy", "backup"},
    {"Buchen", nullptr, "posting"},
    {"Ansch_Konto", nullptr, "account_sheet"},
    {"Ansch_Jour", nullptr, "journal"},
    {"Ansch_BilErf", nullptr, "balance"},
    {"Planen_JahrUe", nullptr, "year_overview"},
    {"Optionen_BuchSuch", "edit-find", "search"},
    {"Optionen_Taschenrechner", "accessories-calculator", "calculator"},
    {"Hilfe_Inhalt", "help-contents", "help"},
    {"Datei_Ende", "application-exit", "exit"},
}};

// Our icon is built first so that it can be the fallback of QIcon::fromTheme; buttons without a
// theme name get it directly.
QIcon ToolbarIcon(const ToolbarButtonSpec& design) {
    QIcon own(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(design.OwnIcon)));
    return design.ThemeIcon != nullptr ? QIcon::fromTheme(QLatin1String(design.ThemeIcon), own) : own;
}

} // namespace

// today_ starts as the system calendar date and decides which periodic postings are due; SetToday
// can replace it.
MainMenu::MainMenu(Session& session, Bookkeeping& books, HelpDesk& help, QWidget* parent)
    : QMainWindow(parent), session_(session), books_(books), help_(help), workspace_(new QMdiArea(this)),
      views_(std::make_unique<StaleViews>()), searchValues_(std::make_unique<SearchValues>()),
      today_(SystemCalendarDate), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      exportOptions_(std::make_unique<ExportOptions>()) {
    setObjectName("MainMenu");
    ProvidePrinter(*this, *printer_);
    setWindowIcon(QIcon(":/icons/velmora.svg"));
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);
    workspace_->setObjectName("Workspace");
    setCentralWidget(workspace_);

    // Order of these steps: entries_ and buttons_ must exist before SetMenuCaptions and ApplyState
    // touch them, WireEntries must run before ApplyState because only wired entries are enabled,
    // and statusLabel_ must exist before ApplyState writes the status text.
    BuildMenus();
    BuildToolbar();
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName("StatusLabel");
    statusBar()->addWidget(statusLabel_, 1);
    WireEntries();
    UpdateMainMenu();
    resize(1024, 720);
}

// Walks the table in its order, so each parent menu must come before its children: menus.at throws
// std::out_of_range for a parent not yet created. Entries with sub-entries become QMenus, and the
// others become leaf actions that call Choose with their name. Captions stay empty until
// SetMenuCaptions.
void MainMenu::BuildMenus() {
    std::map<std::string, QMenu*, std::less<>> menus;
    for (const MenuEntry& e : MainMenuEntries()) {
        const std::string name = e.Name;
        // A Parent whose first character is the terminator marks a top-level entry that goes
        // straight into the menu bar.
        QMenu* parentMenu = *e.Parent != '\0' ? menus.at(e.Parent) : nullptr;
        if (parentMenu != nullptr && e.SeparatorBefore) parentMenu->addSeparator();
        QAction* action = nullptr;
        if (HasSubEntries(name)) {
            // A submenu is owned by its parent menu, a top-level menu by the menu bar.
            auto* menu = new QMenu(parentMenu != nullptr ? static_cast<QWidget*>(parentMenu) : menuBar());
            menu->setObjectName(ToQt(name));
            action = parentMenu != nullptr ? parentMenu->addMenu(menu) : menuBar()->addMenu(menu);
            menus[name] = menu;
        } else {
            action = parentMenu != nullptr ? parentMenu->addAction(QString()) : menuBar()->addAction(QString());
            connect(action, &QAction::triggered, this, [this, name] { Choose(name); });
        }
        action->setObjectName(ToQt(name));
        // A tick, not a radio mark, on the current language.
        if (std::string_view(e.Parent) == "Optionen_Sprache") action->setCheckable(true);
        // entries_ holds both the actions that open menus and the leaf actions, keyed by name; a
        // repeated name would replace the earlier action here.
        entries_[name] = action;
    }
}

// A fixed bar: not movable, not floatable, and its toggle action is disabled so its context menu
// cannot hide it. The buttons are named Command1_0 to Command1_10.
void MainMenu::BuildToolbar() {
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName("Toolbar");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(28, 28));
    bar->toggleViewAction()->setEnabled(false);
    for (std::size_t i = 0; i < kToolbar.size(); ++i) {
        // Groups: files | work with the books | help | exit.
        if (i == 2 || i == 9 || i == 10) bar->addSeparator();
        auto* button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setIcon(ToolbarIcon(kToolbar[i]));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        const std::string entry = kToolbar[i].Entry;
        connect(button, &QToolButton::clicked, this, [this, entry] { Choose(entry); });
        buttons_.push_back(button);
        // ApplyState hides a button through the QAction returned by addWidget, because Qt shows
        // and hides toolbar widgets through that action.
        buttonActions_.push_back(bar->addWidget(button));
    }
}

// The one table of what each entry opens: an entry not listed here stays
// disabled whatever the rules allow.
void MainMenu::WireEntries() {
    // Each entry name is mapped to a member function that takes no arguments.
    static const std::pair<const char*, void (MainMenu::*)()> kActions[] = {
        {"Datei_Laden", &MainMenu::ShowBookkeepingList},
        {"Datei_Neu", &MainMenu::StartNewBookkeepingFromMenu},
        {"Datei_Ende", &MainMenu::EndByExitCommand},
        {"Struktur_Plan", &MainMenu::ShowChartEditorFromMenu},
        {"Struktur_Buchper", &MainMenu::ShowPeriodDialogFromMenu},
        {"Buchen", &MainMenu::ShowPostingFormForNewPostings},
        {"Uebertrag_Uebertrag", &MainMenu::StartCarryForward},
        {"Optionen_ProgStart", &MainMenu::ShowStartScreenOption},
        {"Optionen_Land", &MainMenu::ShowRegionalSettings},
        {"Datei_Import", &MainMenu::ShowImport},
        {"Optionen_Taschenrechner", &MainMenu::ShowCalculator},
        {"Datei_Sichern", &MainMenu::ShowBackup},
        {"Datei_Einst", &MainMenu::ShowPrinterSetup},
        {"Datei_Mandanten", &MainMenu::ShowClients},
        {"Datei_Wiederherstellen", &MainMenu::StartRestore},
        {"Optionen_Passwort", &MainMenu::ShowPasswordDefinition},
        {"Optionen_StandardBuch", &MainMenu::ShowStandardPostings},
        {"Optionen_Peribuch", &MainMenu::ShowPeriodicPostings},
        {"Optionen_BuchSuch", &MainMenu::ShowPostingSearch},
        {"Planen_Konto", &MainMenu::ShowAccountPlanning},
        {"Planen_UebernahmeBud", &MainMenu::StartBudgetTakeOver},
        {"Planen_LetztMon", &MainMenu::AskLastCompleteMonthFromMenu},
        {"Optionen_UstVorDef", &MainMenu::ShowVatLineDefinition},
        {"Ansch_UstVoran", &MainMenu::ShowVatValues},
        {"Ansch_Stat", &MainMenu::ShowStatistics},
        {"Optionen_Buchungsformular", &MainMenu::ShowPostingFormOptionsWindow},
        {"Optionen_Kontoblatt", &MainMenu::ShowSheetOptionsWindow},
        {"Hilfe_Ueber", &MainMenu::ShowAbout},
    };
    // The evaluations, each for the output its entry stands for.
    static const std::tuple<const char*, Evaluation, EvaluationMode> kEvaluations[] = {
        {"Ansch_Konto", Evaluation::AccountSheet, EvaluationMode::View},
        {"Ansch_Jour", Evaluation::Journal, EvaluationMode::View},
        {"Ansch_BilErf", Evaluation::BalanceSheet, EvaluationMode::View},
        {"Ansch_SumSal", Evaluation::SumsBalances, EvaluationMode::View},
        {"Ansch_MonEA", Evaluation::MonthlyFigures, EvaluationMode::View},
        {"Planen_JahrUe", Evaluation::YearOverview, EvaluationMode::View},
        {"Planen_MonUe", Evaluation::MonthOverview, EvaluationMode::View},
        {"Drucken_Konto_Einzel", Evaluation::AccountSheet, EvaluationMode::Print},
        {"Drucken_Bilanz", Evaluation::BalanceSheet, EvaluationMode::Print},
        {"Drucken_SumSal", Evaluation::SumsBalances, EvaluationMode::Print},
        {"Drucken_Journal", Evaluation::Journal, EvaluationMode::Print},
        {"Drucken_MonEA", Evaluation::MonthlyFigures, EvaluationMode::Print},
        {"Drucken_JahrUe", Evaluation::YearOverview, EvaluationMode::Print},
        {"Drucken_MonUe", Evaluation::MonthOverview, EvaluationMode::Print},
        {"Export_Konto_Einzel", Evaluation::AccountSheet, EvaluationMode::Export},
        {"Export_Bilanz", Evaluation::BalanceSheet, EvaluationMode::Export},
        {"Export_SumSal", Evaluation::SumsBalances, EvaluationMode::Export},
        {"Export_Journal", Evaluation::Journal, EvaluationMode::Export},
        {"Export_MonEA", Evaluation::MonthlyFigures, EvaluationMode::Export},
        {"Export_JahrUe", Evaluation::YearOverview, EvaluationMode::Export},
        {"Export_MonUe", Evaluation::MonthOverview, EvaluationMode::Export},
    };
    // The member pointer is copied into the capture with open = open, since a structured binding
    // cannot be captured directly in C++17.
    for (const auto& [entry, open] : kActions) handlers_[entry] = [this, open = open] { (this->*open)(); };
    handlers_["Drucken_Namenliste"] = [this] { PrintReport(PrintChartOfAccounts); };
    handlers_["Drucken_Konto_Alle"] = [this] {
        // Brings the accounts into order before every sheet is printed in that order.
        EnsureAccountOrder(session_, books_);
        PrintReport([this](PrintJob& job) { PrintAllAccountSheets(job, session_, books_); });
    };
    handlers_["Drucken_BuMemos"] = [this] { PrintReport([](PrintJob& job) { PrintPostingMemos(job); }); };
    handlers_["Drucken_PlanMemos"] = [this] { PrintReport([](PrintJob& job) { PrintPlanningMemos(job); }); };
    // The exports of the books themselves go to the export window at once.
    handlers_["Export_Konto_Alle"] = [this] { ShowExport(AllAccountSheetsSubject(), nullptr); };
    handlers_["Export_Namenliste"] = [this] { ShowExport(ChartSubject(), nullptr); };
    handlers_["Export_BuMemos"] = [this] { ShowExport(PostingMemosSubject(), nullptr); };
    handlers_["Export_PlanMemos"] = [this] { ShowExport(PlanningMemosSubject(), nullptr); };
    // Each evaluation entry opens the same window code with its own output and mode, for example
    // Drucken_Journal opens Journal in Print mode.
    for (const auto& [entry, evaluation, mode] : kEvaluations)
        handlers_[entry] = [this, evaluation = evaluation, mode = mode] { OpenEvaluationWindow(evaluation, mode); };
    // Each language entry gets its handler under the name LanguageEntryName gives it; ApplyState
    // ticks the entry by the same name.
    for (UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French})
        handlers_[LanguageEntryName(lang)] = [this, lang] { SetLanguage(lang); };
    // Kept as members that OnActivation and ShowNewBookkeepingStep check before calling them.
    openChartEditor_ = [this] { ShowChartEditorFromMenu(); };
    openBookkeepingList_ = [this] { ShowBookkeepingList(); };
}

// A fresh desk on each call, filled positionally, so the order of the values must match
// EvaluationDesk. Its callbacks capture this and lead back into this window's own methods.
EvaluationDesk MainMenu::Desk() {
    return EvaluationDesk{
        session_, books_, *views_, this, workspace_,
        [this](PostingCaller caller, PostingFormUse use, std::int32_t number) { ShowPostingFormFor(caller, use, number); },
        [this] { UnloadPostingForm(this); }, searchValues_.get(),
        // The overview in front opened the planning window and shows again after it.
        [this](ReturnView, std::int32_t number) {
            // With no subwindow in front, the main window becomes the owner of the planning
            // window.
            QMdiSubWindow* overview = workspace_->activeSubWindow();
            OpenAccountPlanning(Desk(), false, std::to_string(number), overview ? overview->widget() : this);
        },
        [this] { AskLastCompleteMonth(Desk(), this); },
        // The totals and balances list is wide: it prints across the page.
        [this](Evaluation evaluation, const Listing& listing, const std::string& detail) {
            PrintReport([evaluation, &listing, &detail](PrintJob& job) {
                PrintListing(job, listing, PrintLayoutOf(evaluation), detail);
            }, evaluation == Evaluation::SumsBalances);
        },
        [this](const ExportSubject& subject, const Listing* listing) { ShowExport(subject, listing); },
        [this](const Listing& listing, const std::string& detail) {
            PrintReport([&listing, &detail](PrintJob& job) {
                PrintListing(job, listing, VatValuesPrintLayout(), detail);
            });
        }};
}

void MainMenu::OpenEvaluationWindow(Evaluation evaluation, EvaluationMode mode) {
    OpenEvaluation(Desk(), evaluation, mode);
}

void MainMenu::ShowAccountPlanning() { OpenAccountPlanning(Desk(), false, {}, this); }
// The same planning window as ShowAccountPlanning, opened with its flag set for taking over the
// budget.
void MainMenu::StartBudgetTakeOver() { OpenAccountPlanning(Desk(), true, {}, this); }
void MainMenu::AskLastCompleteMonthFromMenu() { AskLastCompleteMonth(Desk(), this); }

// A window of the workspace that saves what it changed when it closes;
// then the main window takes over again.
template <typename Window>
void MainMenu::ShowWorkspaceWindow(Window* window) {
    // The window deletes itself on close; the closed signal then refreshes the menu and brings the
    // main window back. Window must declare a closed signal for this to compile.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &Window::closed, this, [this] {
        UpdateMainMenu();
        show();
        activateWindow();
    });
    ShowListingWindow(*window, workspace_);
}

void MainMenu::ShowVatLineDefinition() {
    auto* lines = new UstVordeForm(session_, books_);
    // The VAT line form gets an opener for the account list, with the form passed along to it.
    lines->SetAccountListOpener(AccountListOpener(session_, books_, this, *lines));
    ShowWorkspaceWindow(lines);
}

void MainMenu::ShowVatValues() { OpenVatValues(Desk()); }

void MainMenu::ShowStatistics() { ShowWorkspaceWindow(new StatistikForm(session_, books_)); }

void MainMenu::ShowPostingSearch() {
    // Marks the main menu as the caller in the shared views, so a posting form opened from the
    // search returns here.
    views_->Origin.PostingCaller = PostingCaller::MainMenu;
    OpenPostingSearch(Desk(), SearchOrigin{}, this);
}

void MainMenu::StartNewBookkeepingFromMenu() { StartNewBookkeeping(ReturnForm::MainMenu); }
void MainMenu::ShowPeriodDialogFromMenu() { ShowPeriodDialog(false, ReturnForm::MainMenu); }
void MainMenu::ShowPostingFormForNewPostings() {
    ShowPostingFormFor(PostingCaller::MainMenu, PostingFormUse::NewPostings, 0);
}
void MainMenu::ShowPostingFormOptionsWindow() { ShowPostingFormOptions(session_, books_, this); }

// The list of standard postings and automatic definitions; closing it
// has saved what changed.
void MainMenu::ShowStandardPostings() {
    StaBuListForm* list = ShowStandardPostingList(session_, books_, this);
    // Same return path as ShowWorkspaceWindow, for a list that ShowStandardPostingList creates
    // itself.
    connect(list, &StaBuListForm::closed, this, [this] {
        UpdateMainMenu();
        show();
        activateWindow();
    });
}

// The periodic postings; closing the list has saved what changed, and
// what the new definitions made due is offered at once.
void MainMenu::ShowPeriodicPostings() {
    PeriBuListForm* list = ShowPeriodicPostingList(session_, books_, this);
    connect(list, &PeriBuListForm::closed, this, [this] {
        // EnterDuePostings also saves the structure and updates the menu, so there is no separate
        // UpdateMainMenu call.
        EnterDuePostings();
        show();
        activateWindow();
    });
}

// Replaces the date source, so a fixed date can decide which periodic postings count as due.
void MainMenu::SetToday(std::function<CalendarDate()> today) { today_ = std::move(today); }

void MainMenu::EnterDuePostings() {
    // The list observes the entries made below; the unique_ptr keeps it alive until this method
    // returns.
    const std::unique_ptr<AutomaticEntryObserver> list = EnteredPostingsList(session_, books_, *views_, this);
    EnterDuePeriodicPostings(session_, books_, *views_, today_(), list.get());
    SaveStructureIfDirty(session_, books_);
    UpdateMainMenu();
}

void MainMenu::ShowSheetOptionsWindow() {
    ShowSheetOptions(session_, books_, this);
    // Whatever the sheet options changed in the structure is saved right away.
    SaveStructureIfDirty(session_, books_);
}

void MainMenu::StartCarryForward() {
    // Carry-forward needs the accounts in order and the structure saved before the period dialog
    // opens in its carry-forward use.
    EnsureAccountOrder(session_, books_);
    SaveStructureIfDirty(session_, books_);
    ShowPeriodDialog(true, ReturnForm::MainMenu);
}

// An entry counts as wired once it has a handler, whatever its state.
bool MainMenu::IsWired(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

// Returns nullptr for a name with no action.
QAction* MainMenu::Entry(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() ? it->second : nullptr;
}

// An unknown name does nothing, so a toolbar button whose entry has no handler stays inert.
void MainMenu::Choose(const std::string& name) {
    auto it = handlers_.find(name);
    if (it != handlers_.end()) it->second();
}

void MainMenu::UpdateMainMenu() {
    // Re-enables the whole window, whichever step had disabled it.
    setEnabled(true);
    SetMenuCaptions();
    // The state depends on the books, the number settings and the language, and all of it is
    // applied at once.
    ApplyState(UpdateMainMenuState(books_, session_.Numbers, session_.Language));
}

void MainMenu::SetMenuCaptions() {
    for (const MenuEntry& e : MainMenuEntries()) {
        // Pick chooses the caption for the current language; names without an action are skipped.
        if (QAction* action = Entry(e.Name)) action->setText(ToQt(Pick(session_.Language, e.Caption)));
    }
    for (std::size_t i = 0; i < kToolbar.size(); ++i) {
        const MenuEntry* entry = FindMenuEntry(kToolbar[i].Entry);
        // The tooltip drops the access-key markers, since a tooltip has no keyboard mnemonic.
        buttons_[i]->setToolTip(ToQt(WithoutAccessKeys(Pick(session_.Language, entry->Caption))));
    }
}

void MainMenu::ApplyState(const MainMenuState& state) {
    // An action is enabled only when the state allows it and it either opens a menu or has a
    // handler.
    for (const auto& [name, action] : entries_) {
        // A menu opens even while none of its entries is wired yet, so that
        // the user sees what is there.
        const bool wired = HasSubEntries(name) || IsWired(name);
        action->setEnabled(state.IsEnabled(name) && wired);
    }
    for (UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French}) {
        const std::string name = LanguageEntryName(lang);
        // At most one language entry is ticked, the one equal to CheckedLanguageEntry; when none
        // matches, none is ticked.
        Entry(name)->setChecked(name == state.CheckedLanguageEntry);
    }
    for (std::size_t i = 0; i < kToolbar.size(); ++i) {
        // Toolbar buttons show or hide by the state, but they are enabled by wiring alone, not by
        // state.IsEnabled.
        buttonActions_[i]->setVisible(state.ButtonVisible[i]);
        buttons_[i]->setEnabled(IsWired(kToolbar[i].Entry));
    }
    statusLabel_->setText(ToQt(state.StatusText));
    setWindowTitle(ToQt(state.Caption));
}

void MainMenu::SetLanguage(UiLanguage lang) {
    // The language is set first because both Read calls below receive it and derive the default
    // forms from it.
    session_.Language = lang;
    // Forms nobody set follow the language (a locale without a region).
    const DateSettings before = session_.Dates;
    const NumberSettings numbers = session_.Numbers;
    const ProfileStore profile = ProfileOf(session_);
    session_.Dates = ReadDateSettingsFrom(profile, session_.Dates, lang);
    session_.Numbers = ReadNumberSettingsFrom(profile, lang);
    // Only a change of date order or separator, or of decimal or thousands mark, rewrites the
    // stored dates from the old form and reformats the open windows.
    if (session_.Dates.DateOrder != before.DateOrder || session_.Dates.DateSeparator != before.DateSeparator ||
        session_.Numbers.Decimal != numbers.Decimal || session_.Numbers.Thousands != numbers.Thousands) {
        RewriteStoredDates(session_, books_, before);
        FormatsChanged();
    }
    // The signal goes out before the menu is refreshed; the chosen language is stored last.
    emit languageSwitched();
    UpdateMainMenu();
    show();
    StoreLanguage(session_.ProgramDir, lang);
}

void MainMenu::ShowHelp(long topic) { help_.ShowHelp(topic); }
void MainMenu::ShowHelpForKey(int key, long topic) { help_.ShowHelpForKey(key, topic); }

bool MainMenu::event(QEvent* event) {
    // Each activation refreshes the menu, and the first activation also opens the bookkeeping list
    // through OnActivation.
    if (event->type() == QEvent::WindowActivate) OnActivation();
    return QMainWindow::event(event);
}

// Without a window manager, or when it keeps the focus elsewhere, the
// window is never activated: the list is offered once it is shown anyway.
void MainMenu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The zero-delay timer runs after pending events, including an activation that may follow.
    // Both paths check firstActivation_, so the list opens only once.
    if (firstActivation_) QTimer::singleShot(0, this, [this] {
        if (firstActivation_) OnActivation();
    });
}

// Clears the flag before calling the hook, so opening the list cannot reopen it through a nested
// activation.
void MainMenu::OnActivation() {
    UpdateMainMenu();
    if (firstActivation_) {
        firstActivation_ = false;
        if (openBookkeepingList_) openBookkeepingList_();
    }
}

void MainMenu::EndByExitCommand() {
    // A false result from EndProgram leaves the program running.
    if (!EndProgram(session_, books_)) return;
    // Set before close so that closeEvent skips its confirmation.
    ending_ = true;
    close();
}

void MainMenu::closeEvent(QCloseEvent* event) {
    if (!ending_) {
        // Ignoring the event keeps the window open when the user declines.
        if (!ConfirmCloseBox(session_)) {
            event->ignore();
            return;
        }
        // Ends at once: nothing is saved, the spooler setting stays as it is.
        CloseAllFiles(session_);
        ending_ = true;
    }
    event->accept();
    // Emitted on every accepted close, whichever way it was reached.
    emit programEnded();
}

void MainMenu::ShowStartScreenOption() {
    StartOptForm form(session_.Language, session_.ProgramDir, this);
    form.exec();
}

void MainMenu::ShowClients() {
    // An open client window is brought forward instead of a second one being created.
    if (clientForm_) {
        clientForm_->raise();
        clientForm_->activateWindow();
        return;
    }
    // The client window opens its chosen bookkeeping through OpenClientBookkeeping and gets that
    // call's result back.
    clientForm_ = new MandantForm(session_, [this](const std::string& file) { return OpenClientBookkeeping(file); }, this);
    clientForm_->setAttribute(Qt::WA_DeleteOnClose);
    clientForm_->show();
    clientForm_->activateWindow();
}

// Same preparation as ShowBookkeepingList, since the open books are about to be replaced. The
// password prompt is parented to the client window, which is in front.
bool MainMenu::OpenClientBookkeeping(const std::string& fileName) {
    UnloadPostingForm(this);
    UnloadAccountList(this);
    SaveStructureIfDirty(session_, books_);
    auto askPassword = [this](const std::string& keyLine) {
        return PassWEntForm::Ask(session_.Language, session_.prompter, keyLine, clientForm_);
    };
    const OpenOutcome outcome = OpenFromList(session_, books_, fileName, askPassword);
    // A non-zero ErrorField means the open failed: the menu shows the state left after the
    // attempt, and false tells the client window.
    if (outcome.ErrorField != 0) {
        UpdateMainMenu();
        return false;
    }
    if (fileForm_) fileForm_->done(QDialog::Accepted); // the list closes too
    show();
    activateWindow();
    // Due periodic postings are entered only after a successful open.
    EnterDuePostings(); // enters what fell due, saves the structure, updates the menu
    return true;
}

// The print dialog in its set-up role: the printer (the system's default
// first, a PDF file offered) and its settings, kept while the program runs.
void MainMenu::ShowPrinterSetup() {
    // The dialog edits printer_ itself, so the chosen printer and settings apply to every later
    // print in this run.
    QPrintDialog dialog(printer_.get(), this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setWindowTitle(ToQt(WithoutAccessKeys(Pick(session_.Language, FindMenuEntry("Datei_Einst")->Caption))));
    dialog.exec();
}

// Every print goes through the preview with printer_; the main window is activated again once
// PreviewReport returns.
void MainMenu::PrintReport(const std::function<void(PrintJob&)>& report, bool landscape) {
    PreviewReport(session_, books_, *printer_, this, report, landscape);
    activateWindow();
}

void MainMenu::ShowBackup() {
    SichernForm form(session_, books_, backupTarget_, this);
    form.exec();
    // Refreshes the menu, since the backup dialog can change what the menu shows.
    UpdateMainMenu();
}

namespace {
// The three languages in German, English, French order; FilledIn puts the bookkeeping name in
// place of %1.
constexpr Text3 kRestoreQuestion{
    "Die Buchhaltung %1 wird durch diese Sicherung ersetzt; ihre bisherigen Dateien werden beiseitegelegt. "
    "Fortfahren?",
    "The accounting system %1 will be replaced by this backup; its present files are kept aside. Go on?",
    "La comptabilit\xE9 %1 sera remplac\xE9" "e par cette sauvegarde; ses fichiers actuels sont mis de c\xF4t\xE9. "
    "Continuer?"};
constexpr Text3 kQuestionTitle{"Frage", "Question", "Question"};
} // namespace

// A backup folder chosen, its bookkeeping named and confirmed; the same
// bookkeeping open here is closed first, and the list offers it afterwards.
void MainMenu::StartRestore() {
    // The folder picker starts in the last backup target, or in the program folder when there is
    // none yet.
    const std::filesystem::path start = backupTarget_.empty() ? session_.ProgramDir : backupTarget_;
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), QString::fromStdString(start.string()));
    // An empty result means the user cancelled the picker.
    if (folder.isEmpty()) return;
    const std::string name = BackedUpBookkeeping(folder.toStdString());
    // The question is asked only when the folder names a bookkeeping; without a name the restore
    // starts unasked.
    if (!name.empty()) {
        if (session_.prompter.Show({FilledIn(session_.Text(kRestoreQuestion), {name}), session_.Text(kQuestionTitle),
                                    MessageIcon::Question,
                                    MessageButtons::OkCancel}) != MessageAnswer::Ok)
            return;
    }
    // Names are compared in capitals, so abc and ABC count as the same bookkeeping.
    const bool open = !name.empty() && Capitals1252(books_.BookkeepingName) == Capitals1252(name);
    // The open bookkeeping is closed with the same steps as StartNewBookkeeping before its files
    // are replaced.
    if (open) {
        UnloadPostingForm(this);
        UnloadAccountList(this);
        SaveStructureIfDirty(session_, books_);
        CloseBookkeeping(session_, books_);
        ResetBookkeeping(books_);
        UpdateMainMenu();
    }
    const RestoreOutcome restored = RestoreBookkeeping(
        session_, folder.toStdString(),
        [this](const std::string& keyLine) { return PassWEntForm::Ask(session_.Language, session_.prompter, keyLine, this); },
        BackupTimeNow());
    // The list is offered when the open books were closed, so there is something to open again, or
    // when the restore succeeded.
    if (open || restored.Done) ShowBookkeepingList();
}

void MainMenu::ShowCalculator() {
    Calculator calculator(session_, "", false, this);
    calculator.exec();
}

void MainMenu::ShowExport(const ExportSubject& subject, const Listing* listing) {
    // Parented to the active window, so the export dialog sits over whichever evaluation window
    // asked for it.
    FileExportForm form(session_, books_, *exportOptions_, subject, listing, QApplication::activeWindow());
    // When a file-chooser hook is set, the form is given it.
    if (exportFileChooser_) form.SetHooks({exportFileChooser_});
    form.exec();
}

void MainMenu::ShowImport() {
    FileImportForm form(session_, books_, *views_, this);
    // The menu refreshes each time the import reports new postings, while the dialog is still
    // open.
    connect(&form, &FileImportForm::postingsImported, this, &MainMenu::UpdateMainMenu);
    form.exec();
    show();
    activateWindow();
}

void MainMenu::ShowRegionalSettings() {
    LandEinstForm form(session_, books_, this);
    // Only an accepted dialog reformats the open windows.
    if (form.exec() == QDialog::Accepted) FormatsChanged();
}

// Every open window shows dates and amounts in the new forms at once.
void MainMenu::FormatsChanged() {
    // findChildren searches all descendants recursively, which reaches the windows inside the MDI
    // workspace.
    for (ListingWindow* listing : findChildren<ListingWindow*>()) listing->FormatsChanged();
    for (BuchenForm* posting : findChildren<BuchenForm*>()) posting->FormatsChanged();
    UpdateMainMenu();
}

// Only one list exists at a time. Before it opens, the posting form and account list are unloaded
// and the structure saved, because opening another bookkeeping replaces books_.
void MainMenu::ShowBookkeepingList() {
    if (fileForm_) {
        fileForm_->raise();
        fileForm_->activateWindow();
        return;
    }
    UnloadPostingForm(this);
    UnloadAccountList(this);
    SaveStructureIfDirty(session_, books_);
    auto askPassword = [this](const std::string& keyLine) {
        return PassWEntForm::Ask(session_.Language, session_.prompter, keyLine, fileForm_);
    };
    fileForm_ = new FileForm(session_, books_, askPassword, this);
    // Starting a new bookkeeping closes the list first, and passes FileList so the period-dialog
    // sequence can come back to it.
    fileForm_->SetNewBookkeepingStarter([this] {
        fileForm_->done(QDialog::Accepted);
        StartNewBookkeeping(ReturnForm::FileList);
    });
    fileForm_->SetClientsOpener([this] { ShowClients(); });
    // The list deletes itself once it finishes; the fileForm_ check above relies on that.
    connect(fileForm_, &QDialog::finished, fileForm_, &QObject::deleteLater);
    connect(fileForm_, &FileForm::bookkeepingOpened, this, [this] { EnterDuePostings(); });
    connect(fileForm_, &FileForm::listActivated, this, [this] { statusLabel_->clear(); });
    // Cancelling the list returns to the main window.
    connect(fileForm_, &QDialog::rejected, this, [this] {
        show();
        activateWindow();
    });
    fileForm_->show();
    fileForm_->activateWindow();
}

void MainMenu::StartNewBookkeeping(ReturnForm returnForm) {
    UnloadPostingForm(this);
    UnloadAccountList(this);
    SaveStructureIfDirty(session_, books_);
    CloseBookkeeping(session_, books_);
    ResetBookkeeping(books_);
    // Set before UpdateMainMenu so the menu reflects books that have no period yet.
    books_.PeriodMissing = 1;
    UpdateMainMenu();
    show();
    ShowPeriodDialog(false, returnForm);
}

void MainMenu::ShowPeriodDialog(bool carryForward, ReturnForm returnForm) {
    using Use = BuchperiodeForm::Use;
    // The dialog is modeless; its outcome arrives through finishedWith, and it deletes itself once
    // finished.
    auto* form = new BuchperiodeForm(session_, books_, carryForward ? Use::CarryForward : Use::NewOrChange,
                                     returnForm, this);
    connect(form, &QDialog::finished, form, &QObject::deleteLater);
    connect(form, &BuchperiodeForm::finishedWith, this,
            [this, returnForm](int next, bool enterDue) { AfterPeriodDialog(next, enterDue, returnForm); });
    form->show();
}

// next carries a value of the shell's AfterPeriodDialog enum, cast back in the switch below.
void MainMenu::AfterPeriodDialog(int next, bool enterDuePostings, ReturnForm returnForm) {
    UpdateMainMenu();
    if (enterDuePostings) {
        // The books of the next period are open: the form's list of the
        // old period's postings goes with them.
        UnloadPostingForm(this);
        EnterDuePostings();
    }
    switch (static_cast<velmora::AfterPeriodDialog>(next)) {
    case velmora::AfterPeriodDialog::NewBookkeepingNotice: ShowNewBookkeepingStep(returnForm); break;
    case velmora::AfterPeriodDialog::FileList: ShowBookkeepingList(); break;
    // Any other value simply returns to the main window.
    default:
        show();
        activateWindow();
    }
}

void MainMenu::ShowNewBookkeepingStep(ReturnForm returnForm) {
    // After the new-bookkeeping notice, the first step opens the chart editor, and the second
    // returns to the list only when the sequence started from it.
    auto* step = new NeueBuchForm(session_, books_, TemplateFoldersFromEnvironment(), this);
    connect(step, &QDialog::finished, step, &QObject::deleteLater);
    step->SetNextSteps(
        [this] {
            if (openChartEditor_) openChartEditor_();
        },
        [this, returnForm] {
            if (returnForm == ReturnForm::FileList) ShowBookkeepingList();
        });
    step->show();
}

// Defined here, where the types held by the unique_ptr members are complete, as std::unique_ptr
// requires for its destructor.
MainMenu::~MainMenu() = default;

void MainMenu::ShowChartEditorFromMenu() {
    // The callback refreshes the menu and brings the main window back when the chart editor
    // closes.
    ShowChartEditor(session_, books_, this, [this] {
        UpdateMainMenu();
        show();
        activateWindow();
    });
}

void MainMenu::ShowPostingFormFor(PostingCaller caller, PostingFormUse use, std::int32_t number) {
    PostingFormRequest request;
    request.PostingCaller = caller;
    request.Use = use;
    request.CurrentNumber = number;
    // The chart editor opened from the posting form gets its caller and the way back into that
    // form.
    auto openChart = [this](std::function<void()> backHere) {
        ShowChartEditor(session_, books_, this, std::move(backHere), ChartCaller::PostingForm);
    };
    BuchenForm* form = ShowPostingForm(session_, books_, *views_, this, request, openChart);
    ConnectAccountList(session_, books_, this, *form);
    // UniqueConnection keeps a single connection if ShowPostingForm hands back a form already
    // connected.
    connect(form, &BuchenForm::postingsChanged, this, &MainMenu::UpdateMainMenu, Qt::UniqueConnection);
    connect(form, &BuchenForm::closed, this, &MainMenu::PostingFormClosed, Qt::UniqueConnection);
}

void MainMenu::PostingFormClosed() {
    UpdateMainMenu();
    // sender() is null when the slot is called directly, and then the main window is shown as
    // well.
    const auto* form = qobject_cast<const BuchenForm*>(sender());
    if (form == nullptr || form->ReturnsTo() == PostingCaller::MainMenu) {
        show();
        activateWindow();
    }
}

// Null while no bookkeeping list is open.
FileForm* MainMenu::BookkeepingList() const { return fileForm_.data(); }

void MainMenu::ShowPasswordDefinition() {
    // The accounts are put in order before the password form opens, and the menu is refreshed
    // after it closes.
    EnsureAccountOrder(session_, books_);
    PassWDefForm form(session_, books_, this);
    form.exec();
    UpdateMainMenu();
}

void MainMenu::ShowAbout() {
    // Modal; the box shows in the current language.
    AboutBox box(session_.Language, this);
    box.exec();
}

} // namespace velmora::ui
