/*
 * Builds the class-listing windows on top of ListingWindow. The constructor makes the four level
 * buttons, the summing box when the texts give it a caption, and the month list when they give a
 * month label, then lays them out beside the standard buttons. Choosing a level or a month updates
 * detailLevel_, summarize_ or the bookkeeping's selected month, and UpdateOk decides whether OK
 * may be pressed. The base class's PressOk then calls Prepare, which hands the choices to the core
 * and keeps the accepted selection. It next calls Build, which computes the listing from that
 * selection, and Built clears the stale mark that NeedsRebuild reads.
 */
#include "ui/LevelListingWindow.h"

#include "output/listing_export.h"
#include "evaluations/period_months.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "planning/class_listing.h"
#include "posting/stale_views.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora::ui {

const Text3 kDegreeOfDetail{"Detaillierungsgrad", "Degree of detail:", "Degr\xE9 de d\xE9tail:"};
const Text3 kViewAccountSheet{"&Kontoblatt sehen/\xE4ndern", "&View account sheet", "&Voir feuille de compte"};

namespace {

// Entry 0 is empty so that the array is indexed by level 1..4 directly, as stufe_ is.
constexpr Text3 kStufe[5] = {
    {"", "", ""},
    {"&1: Kontogruppen der Stufe 1", "Account groups of level &1", "Groupes du niveau &1"},
    {"&2: Kontogruppen der Stufe 2", "Account groups of level &2", "Groupes du niveau &2"},
    {"&3: Kontogruppen der Stufe 3", "Account groups of level &3", "Groupes du niveau &3"},
    {"&4: Detailkonten der Stufe 4", "Detail accounts of level &4", "Comptes du niveau &4"},
};

} // namespace

LevelListingWindow::LevelListingWindow(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode,
                                       const char* name, const LevelTexts& texts, QWidget* parent)
    : ListingWindow(session, books, views, mode, name, parent), texts_(texts) {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    auto* options = new QVBoxLayout(frame1_);
    for (int level = 1; level <= 4; ++level) {
        stufe_[level] = new QRadioButton(frame1_);
        stufe_[level]->setObjectName(QString("Stufe%1").arg(level));
        options->addWidget(stufe_[level]);
        // Each level is offered only where LevelSelectable allows it for this bookkeeping; the
        // buttons get their captions later, in SetLevelCaptions.
        stufe_[level]->setEnabled(LevelSelectable(books_, level));
        connect(stufe_[level], &QRadioButton::clicked, this, [this, level] { ChooseLevel(level); });
    }
    if (texts_.Summarize != nullptr) {
        zusfassBox_ = new QCheckBox(frame1_);
        zusfassBox_->setObjectName("ZusfassBox");
        options->addWidget(zusfassBox_);
        zusfassBox_->setEnabled(SummarizeSelectable(books_));
        // Summing applies to detail accounts only, so a click on the box switches to level 4
        // whether it checks or clears the box. Drucken is disabled because the listing shown no
        // longer matches the choices.
        connect(zusfassBox_, &QCheckBox::clicked, this, [this](bool checked) {
            stufe_[4]->setChecked(true);
            detailLevel_ = 4;
            summarize_ = checked ? 1 : 0;
            PrintButton()->setEnabled(false);
        });
    }
    WithAccountSheetButton(session_.Text(texts_.AccountSheet));
    // Only a window with a month list is laid out here; a window with a key date calls
    // LayOutChoices itself with its own choice layout.
    if (texts_.MonthLabel != nullptr) LayOutChoices(MonthChoice());
    setWindowTitle(ToQt(session_.Text(texts_.Window)));
    HelpDesk::SetHelpTopic(*this, texts_.HelpTopic);
}

LevelListingWindow::~LevelListingWindow() = default;

QLayout* LevelListingWindow::MonthChoice() {
    monthLabel_ = new QLabel(this);
    monthLabel_->setObjectName("Label1");
    monatsliste_ = new QComboBox(this);
    monatsliste_->setObjectName("Monatsliste");
    monthLabel_->setBuddy(monatsliste_);
    // Runs before SelectedMonth is read so that it has a value. The range check still guards the
    // index: SelectedMonth 3 selects index 2, which ChosenMonth turns back into 3.
    EnsureSelectedMonth(books_);
    for (const std::string& name : MonthList(session_.Language)) monatsliste_->addItem(ToQt(name));
    if (books_.Views.SelectedMonth >= 1 && books_.Views.SelectedMonth <= 12)
        monatsliste_->setCurrentIndex(books_.Views.SelectedMonth - 1);
    // activated fires only on a choice by the user, not on the setCurrentIndex above, so opening
    // the window neither writes the month back nor disables Drucken.
    connect(monatsliste_, &QComboBox::activated, this, [this](int index) { ChooseMonth(index); });
    auto* row = new QHBoxLayout;
    row->addWidget(monthLabel_);
    row->addWidget(monatsliste_);
    row->addStretch();
    return row;
}

ExportSubject LevelListingWindow::ExportWhat() const {
    // Empty until a Prepare has succeeded and kept a selection.
    return selection_ ? SubjectOf(*selection_) : ExportSubject{};
}

std::string LevelListingWindow::PrintDetail() {
    const int month = ChosenMonth();
    // Month 0 means there is no month list or no item is current, so the key date is printed
    // instead. A month without a known name yields an empty detail.
    if (month == 0) return KeyDateInput();
    const std::optional<MonthNames> name = MonthName(session_.Language, month);
    return name ? name->LongName : std::string();
}

int LevelListingWindow::ChosenMonth() const {
    // currentIndex is -1 when nothing is chosen; that case and a window without a month list both
    // give 0.
    return monatsliste_ != nullptr && monatsliste_->currentIndex() >= 0 ? monatsliste_->currentIndex() + 1 : 0;
}

// A window with a key date has no month list, so unless it overrides this check, UpdateOk never
// enables OK for it.
bool LevelListingWindow::ChoiceComplete() const { return ChosenMonth() != 0; }

QWidget* LevelListingWindow::ChoiceFocus() const { return monatsliste_; }

void LevelListingWindow::LayOutChoices(QLayout* choice) {
    auto* right = new QVBoxLayout;
    right->addLayout(choice);
    right->addLayout(StandardButtons({}));
    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addLayout(right);
    // Keeps the choice and the buttons at the top even when the level frame is taller.
    top->setAlignment(right, Qt::AlignTop);
    top->addStretch();
    SetChoices(top);
    // Must follow StandardButtons, because SetStandardCaptions writes into the buttons it created.
    SetLevelCaptions();
}

void LevelListingWindow::SetLevelCaptions() {
    frame1_->setTitle(ToQt(session_.Text(texts_.Frame)));
    for (int level = 1; level <= 4; ++level) stufe_[level]->setText(ToQt(session_.Text(kStufe[level])));
    if (zusfassBox_ != nullptr) zusfassBox_->setText(ToQt(session_.Text(*texts_.Summarize)));
    if (monthLabel_ != nullptr) monthLabel_->setText(ToQt(session_.Text(*texts_.MonthLabel)));
    SetStandardCaptions();
}

bool LevelListingWindow::Prepare() {
    // The core receives everything chosen at once; the key date is empty in a window with a month
    // list.
    const ClassListingChoice choice{texts_.Kind, detailLevel_, summarize_, ChosenMonth(), KeyDateInput()};
    std::optional<ClassListingSelection> accepted = PrepareClassListing(session_, books_, choice);
    if (!accepted) {
        // The focus goes to the month list or to the override's key date field; with no such field
        // the focus stays where it is.
        if (QWidget* focus = ChoiceFocus()) focus->setFocus();
        return false;
    }
    // Kept for Build and for ExportWhat; PressOk calls Build only after Prepare returned true, so
    // the pointer is set by then.
    selection_ = std::make_unique<ClassListingSelection>(std::move(*accepted));
    return true;
}

Listing LevelListingWindow::Build() {
    BuiltClassListing built = BuildClassListing(session_, books_, *selection_);
    // The structure keeps the line counts of the listing for the printouts.
    if (built.LineCounts) KeepLineCountsForPrintouts(books_, *built.LineCounts);
    return std::move(built.Shown);
}

// RebuildMark is a pointer to a member, so it picks this window's own counter in views_.Marks; one
// class thus serves several listings.
void LevelListingWindow::Built() { views_.Marks.*texts_.RebuildMark = 0; }

bool LevelListingWindow::NeedsRebuild() const { return views_.Marks.*texts_.RebuildMark != 0; }

void LevelListingWindow::StartWithLevel(int level) {
    detailLevel_ = level;
    // Level 0 leaves every button unchecked and OK disabled until the user picks a level. This
    // call does not consult ChoiceComplete.
    if (level >= 1 && level <= 4) stufe_[level]->setChecked(true);
    OkButton()->setEnabled(level != 0);
}

void LevelListingWindow::UpdateOk() {
    OkButton()->setEnabled(detailLevel_ != 0 && ChoiceComplete());
    // The focus moves to OK so that Enter builds at once.
    if (OkButton()->isEnabled()) OkButton()->setFocus();
}

// Any other level hides the listing until OK builds it again.
void LevelListingWindow::ChooseLevel(int level) {
    detailLevel_ = level;
    stufe_[level]->setChecked(true);
    HideListing();
    // A switch to levels 1 to 3 clears summing even when the box stays checked; a return to level
    // 4 takes the box's state again.
    summarize_ = level == 4 && zusfassBox_ != nullptr && zusfassBox_->isChecked() ? 1 : 0;
    // The hook runs before UpdateOk, so a derived window can change the state that OK depends on.
    LevelChosen(level);
    UpdateOk();
}

// The month is kept with the bookkeeping for the other month lists.
void LevelListingWindow::ChooseMonth(int index) {
    // Index 0 is month 1.
    books_.Views.SelectedMonth = index + 1;
    // The listing shown belongs to the previous month, so Drucken waits for the next OK.
    PrintButton()->setEnabled(false);
    UpdateOk();
}

} // namespace velmora::ui
