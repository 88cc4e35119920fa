#include "ui/MainMenu.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "shell/main_menu_state.h"
#include "shell/menu_texts.h"
#include "posting/posting_form_request.h"
#include "posting/stale_views.h"
#include "shell/open_bookkeeping.h"
#include "shell/period_dialog.h"
#include "shell/program_end.h"
#include "shell/startup.h"
#include "model/posting_index.h"
#include "model/structure_file.h"
#include "ui/AboutBox.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"
#include "ui/BilanzForm.h"
#include "ui/BuchenForm.h"
#include "ui/JournalForm.h"
#include "ui/MonEinAusForm.h"
#include "ui/SumSalForm.h"
#include "ui/BuchperiodeForm.h"
#include "ui/AnschKontoForm.h"
#include "ui/FileForm.h"
#include "ui/KontenplanForm.h"
#include "ui/KtoblattModeForm.h"
#include "ui/Kontoblatt.h"
#include "ui/TextmodeForm.h"
#include "ui/NeueBuchForm.h"
#include "ui/PassWDefForm.h"
#include "ui/PassWEntForm.h"
#include "ui/StartOptForm.h"

#include <QCloseEvent>
#include <QTimer>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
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
    const char* Entry;
    const char* ThemeIcon; // nullptr: the desktop has no icon for this bookkeeping task
    const char* OwnIcon;
};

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

QIcon ToolbarIcon(const ToolbarButtonSpec& design) {
    QIcon own(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(design.OwnIcon)));
    return design.ThemeIcon != nullptr ? QIcon::fromTheme(QLatin1String(design.ThemeIcon), own) : own;
}

} // namespace

MainMenu::MainMenu(Session& session, Bookkeeping& books, HelpDesk& help, QWidget* parent)
    : QMainWindow(parent), session_(session), books_(books), help_(help), workspace_(new QMdiArea(this)),
      views_(std::make_unique<StaleViews>()) {
    setObjectName("MainMenu");
    setWindowIcon(QIcon(":/icons/velmora.svg"));
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);
    workspace_->setObjectName("Workspace");
    setCentralWidget(workspace_);

    BuildMenus();
    BuildToolbar();
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName("StatusLabel");
    statusBar()->addWidget(statusLabel_, 1);
    WireEntries();
    UpdateMainMenu();
    resize(1024, 720);
}

void MainMenu::BuildMenus() {
    std::map<std::string, QMenu*, std::less<>> menus;
    for (const MenuEntry& e : MainMenuEntries()) {
        const std::string name = e.Name;
        QMenu* parentMenu = *e.Parent != '\0' ? menus.at(e.Parent) : nullptr;
        if (parentMenu != nullptr && e.SeparatorBefore) parentMenu->addSeparator();
        QAction* action = nullptr;
        if (HasSubEntries(name)) {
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
        entries_[name] = action;
    }
}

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
        buttonActions_.push_back(bar->addWidget(button));
    }
}

void MainMenu::WireEntries() {
    handlers_["Datei_Ende"] = [this] { EndByExitCommand(); };
    handlers_["Optionen_Sprache_Deutsch"] = [this] { SetLanguage(UiLanguage::German); };
    handlers_["Optionen_Sprache_Englisch"] = [this] { SetLanguage(UiLanguage::English); };
    handlers_[LanguageEntryName(UiLanguage::French)] = [this] { SetLanguage(UiLanguage::French); };
    handlers_["Optionen_ProgStart"] = [this] { ShowStartScreenOption(); };
    handlers_["Hilfe_Ueber"] = [this] { ShowAbout(); };
    handlers_["Datei_Laden"] = [this] { ShowBookkeepingList(); };
    handlers_["Optionen_Passwort"] = [this] { ShowPasswordDefinition(); };
    handlers_["Datei_Neu"] = [this] { StartNewBookkeeping(ReturnForm::MainMenu); };
    handlers_["Struktur_Plan"] = [this] { ShowChartEditorFromMenu(); };
    openChartEditor_ = [this] { ShowChartEditorFromMenu(); };
    handlers_["Ansch_Konto"] = [this] { ShowAccountSheets(); };
    handlers_["Ansch_Jour"] = [this] { ShowJournalWindow(); };
    handlers_["Ansch_BilErf"] = [this] { ShowBalanceSheetWindow(); };
    handlers_["Ansch_SumSal"] = [this] {
        EnsureAccountOrder(session_, books_);
        SumSalForm* sums = ShowSumsBalances(session_, books_, *views_, this, workspace_);
        SumSalForm::Hooks hooks;
        hooks.OpenAccountSheet = [this] { ShowAccountSheets(); };
        sums->SetHooks(hooks);
    };
    handlers_["Ansch_MonEA"] = [this] {
        EnsureAccountOrder(session_, books_);
        MonEinAusForm* monthly = ShowMonthlyFigures(session_, books_, *views_, this, workspace_);
        MonEinAusForm::Hooks hooks;
        hooks.OpenAccountSheet = [this] { ShowAccountSheets(); };
        monthly->SetHooks(hooks);
    };
    handlers_["Buchen"] = [this] { ShowPostingFormFor(PostingCaller::MainMenu, int(PostingFormUse::NewPostings), 0); };
    handlers_["Optionen_Buchungsformular"] = [this] { ShowPostingFormOptions(session_, books_, this); };
    handlers_["Optionen_Kontoblatt"] = [this] {
        ShowSheetOptions(session_, books_, this);
        SaveStructureIfDirty(session_, books_);
    };
    handlers_["Struktur_Buchper"] = [this] { ShowPeriodDialog(false, ReturnForm::MainMenu); };
    handlers_["Uebertrag_Uebertrag"] = [this] {
        EnsureAccountOrder(session_, books_);
        SaveStructureIfDirty(session_, books_);
        ShowPeriodDialog(true, ReturnForm::MainMenu);
    };
    openBookkeepingList_ = [this] { ShowBookkeepingList(); };
}

bool MainMenu::IsWired(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

QAction* MainMenu::Entry(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() ? it->second : nullptr;
}

void MainMenu::Choose(const std::string& name) {
    auto it = handlers_.find(name);
    if (it != handlers_.end()) it->second();
}

void MainMenu::UpdateMainMenu() {
    setEnabled(true);
    SetMenuCaptions();
    ApplyState(UpdateMainMenuState(books_, session_.Numbers, session_.Language));
}

void MainMenu::SetMenuCaptions() {
    for (const MenuEntry& e : MainMenuEntries()) {
        if (QAction* action = Entry(e.Name)) action->setText(ToQt(Pick(session_.Language, e.Caption)));
    }
    for (std::size_t i = 0; i < kToolbar.size(); ++i) {
        const MenuEntry* entry = FindMenuEntry(kToolbar[i].Entry);
        buttons_[i]->setToolTip(ToQt(WithoutAccessKeys(Pick(session_.Language, entry->Caption))));
    }
}

void MainMenu::ApplyState(const MainMenuState& state) {
    for (const auto& [name, action] : entries_) {
        // A menu opens even while none of its entries is wired yet, so that
        // the user sees what is there.
        const bool wired = HasSubEntries(name) || IsWired(name);
        action->setEnabled(state.IsEnabled(name) && wired);
    }
    for (UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French}) {
        const std::string name = LanguageEntryName(lang);
        Entry(name)->setChecked(name == state.CheckedLanguageEntry);
    }
    for (std::size_t i = 0; i < kToolbar.size(); ++i) {
        buttonActions_[i]->setVisible(state.ButtonVisible[i]);
        buttons_[i]->setEnabled(IsWired(kToolbar[i].Entry));
    }
    statusLabel_->setText(ToQt(state.StatusText));
    setWindowTitle(ToQt(state.Caption));
}

void MainMenu::SetLanguage(UiLanguage lang) {
    session_.Language = lang;
    emit languageSwitched();
    UpdateMainMenu();
    show();
    StoreLanguage(session_.ProgramDir, lang);
}

void MainMenu::ShowHelp(long topic) { help_.ShowHelp(topic); }
void MainMenu::ShowHelpForKey(int key, long topic) { help_.ShowHelpForKey(key, topic); }

bool MainMenu::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) OnActivation();
    return QMainWindow::event(event);
}

// Without a window manager, or when it keeps the focus elsewhere, the
// window is never activated: the list is offered once it is shown anyway.
void MainMenu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstActivation_) QTimer::singleShot(0, this, [this] {
        if (firstActivation_) OnActivation();
    });
}

void MainMenu::OnActivation() {
    UpdateMainMenu();
    if (firstActivation_) {
        firstActivation_ = false;
        if (openBookkeepingList_) openBookkeepingList_();
    }
}

void MainMenu::EndByExitCommand() {
    if (!EndProgram(session_, books_)) return;
    ending_ = true;
    close();
}

void MainMenu::closeEvent(QCloseEvent* event) {
    if (!ending_) {
        if (!ConfirmCloseBox(session_)) {
            event->ignore();
            return;
        }
        // Ends at once: nothing is saved, the spooler setting stays as it is.
        CloseAllFiles(session_);
        ending_ = true;
    }
    event->accept();
    emit programEnded();
}

void MainMenu::ShowStartScreenOption() {
    StartOptForm form(session_.Language, session_.ProgramDir, this);
    form.exec();
}

void MainMenu::ShowBookkeepingList() {
    if (fileForm_) {
        fileForm_->raise();
        fileForm_->activateWindow();
        return;
    }
    UnloadPostingForm(this);
    SaveStructureIfDirty(session_, books_);
    auto askPassword = [this](const std::string& keyLine) {
        return PassWEntForm::Ask(session_.Language, session_.prompter, keyLine, fileForm_);
    };
    fileForm_ = new FileForm(session_, books_, askPassword, this);
    fileForm_->SetNewBookkeepingStarter([this] {
        fileForm_->done(QDialog::Accepted);
        StartNewBookkeeping(ReturnForm::FileList);
    });
    connect(fileForm_, &QDialog::finished, fileForm_, &QObject::deleteLater);
    connect(fileForm_, &FileForm::bookkeepingOpened, this, [this] { UpdateMainMenu(); });
    connect(fileForm_, &FileForm::listActivated, this, [this] { statusLabel_->clear(); });
    connect(fileForm_, &QDialog::rejected, this, [this] {
        show();
        activateWindow();
    });
    fileForm_->show();
    fileForm_->activateWindow();
}

void MainMenu::StartNewBookkeeping(ReturnForm returnForm) {
    UnloadPostingForm(this);
    SaveStructureIfDirty(session_, books_);
    CloseBookkeeping(session_, books_);
    ResetBookkeeping(books_);
    books_.PeriodMissing = 1;
    UpdateMainMenu();
    show();
    ShowPeriodDialog(false, returnForm);
}

void MainMenu::ShowPeriodDialog(bool carryForward, ReturnForm returnForm) {
    using Use = BuchperiodeForm::Use;
    auto* form = new BuchperiodeForm(session_, books_, carryForward ? Use::CarryForward : Use::NewOrChange,
                                     returnForm, this);
    connect(form, &QDialog::finished, form, &QObject::deleteLater);
    connect(form, &BuchperiodeForm::finishedWith, this,
            [this, returnForm](int next, bool) { AfterPeriodDialog(next, returnForm); });
    form->show();
}

void MainMenu::AfterPeriodDialog(int next, ReturnForm returnForm) {
    UpdateMainMenu();
    switch (static_cast<velmora::AfterPeriodDialog>(next)) {
    case velmora::AfterPeriodDialog::NewBookkeepingNotice: ShowNewBookkeepingStep(returnForm); break;
    case velmora::AfterPeriodDialog::FileList: ShowBookkeepingList(); break;
    default:
        show();
        activateWindow();
    }
}

void MainMenu::ShowNewBookkeepingStep(ReturnForm returnForm) {
    auto* step = new NeueBuchForm(session_.Language, this);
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

MainMenu::~MainMenu() = default;

void MainMenu::ShowChartEditorFromMenu() {
    ShowChartEditor(session_, books_, this, [this] {
        UpdateMainMenu();
        show();
        activateWindow();
    });
}

void MainMenu::ShowAccountSheets() {
    AnschKontoForm* selection = ShowAccountSheetSelection(session_, books_, *views_, this, workspace_);
    // Adding, changing and copying from a sheet go through the posting form.
    connect(selection, &AnschKontoForm::sheetOpened, this, [this](Kontoblatt* sheet) {
        Kontoblatt::Hooks hooks;
        hooks.AddPosting = [this] { ShowPostingFormFor(PostingCaller::AccountSheet, int(PostingFormUse::NewPostings), 0); };
        hooks.EditPosting = [this](std::int32_t n) { ShowPostingFormFor(PostingCaller::AccountSheet, int(PostingFormUse::EditOne), n); };
        hooks.CopyPosting = [this](std::int32_t n) { ShowPostingFormFor(PostingCaller::AccountSheet, int(PostingFormUse::CopyOne), n); };
        hooks.CancelPostingForm = [this] { UnloadPostingForm(this); };
        sheet->SetHooks(hooks);
    });
}

void MainMenu::ShowJournalWindow() {
    JournalForm* journal = ShowJournal(session_, books_, *views_, this, workspace_);
    JournalForm::Hooks hooks;
    hooks.EditPosting = [this](std::int32_t n) { ShowPostingFormFor(PostingCaller::Journal, int(PostingFormUse::EditOne), n); };
    hooks.CancelPostingForm = [this] { UnloadPostingForm(this); };
    journal->SetHooks(hooks);
}

void MainMenu::ShowBalanceSheetWindow() {
    // The balance sheet reads the balances by account: the index in account order first.
    EnsureAccountOrder(session_, books_);
    BilanzForm* balance = ShowBalanceSheet(session_, books_, *views_, this, workspace_);
    BilanzForm::Hooks hooks;
    hooks.OpenAccountSheet = [this] { ShowAccountSheets(); };
    balance->SetHooks(hooks);
}

void MainMenu::ShowPostingFormFor(PostingCaller caller, int use, std::int32_t number) {
    PostingFormRequest request;
    request.PostingCaller = caller;
    request.Use = static_cast<PostingFormUse>(use);
    request.CurrentNumber = number;
    auto openChart = [this](std::function<void()> backHere) {
        ShowChartEditor(session_, books_, this, std::move(backHere), ChartCaller::PostingForm);
    };
    BuchenForm* form = ShowPostingForm(session_, books_, *views_, this, request, openChart);
    connect(form, &BuchenForm::postingsChanged, this, &MainMenu::UpdateMainMenu, Qt::UniqueConnection);
    connect(form, &BuchenForm::closed, this, &MainMenu::PostingFormClosed, Qt::UniqueConnection);
}

void MainMenu::PostingFormClosed() {
    UpdateMainMenu();
    const auto* form = qobject_cast<const BuchenForm*>(sender());
    if (form == nullptr || form->ReturnsTo() == PostingCaller::MainMenu) {
        show();
        activateWindow();
    }
}

FileForm* MainMenu::BookkeepingList() const { return fileForm_.data(); }

void MainMenu::ShowPasswordDefinition() {
    EnsureAccountOrder(session_, books_);
    PassWDefForm form(session_, books_, this);
    form.exec();
    UpdateMainMenu();
}

void MainMenu::ShowAbout() {
    AboutBox box(session_.Language, this);
    box.exec();
}

} // namespace velmora::ui
