/*
 * A VAT pre-declaration window built on ListingWindow: two date fields and a check box are its
 * choices. The date texts live in books_.Views and are updated on every keystroke, so PrintDetail
 * and the next opening see what was typed. Prepare checks the range through PrepareVatValues and
 * stores it in State, and Build reads that range to compute the listing and notes a posting to
 * correct. Built then passes that posting to the EditPosting hook once control returns to the
 * event loop.
 */
#include "ui/UstVorShoForm.h"

#include "evaluations/period_months.h"
#include "evaluations/vat_values.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace velmora::ui {
namespace {

constexpr long kHelpTopic = 31;
// Each date field takes at most five characters, and its width is measured on "00.00".
constexpr int kDateFieldMaxLength = 5;

constexpr Text3 kCheck1{"Verkn\xFCpfte Konten pr\xFC" "fen", "Check linked accounts", "Tester les comptes avec liason"};

} // namespace

// Carries values between steps: the range from Prepare to Build, and the posting number from Build
// to Built.
struct UstVorShoForm::State {
    std::int32_t CorrectPosting = 0;
    VatValuesRange Range;
};

UstVorShoForm::UstVorShoForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
    : ListingWindow(session, books, views, EvaluationMode::View, "UstVorShoForm", parent),
      state_(std::make_unique<State>()) {
    BuildChoices();
    SetCaptions();
    // The range last used with these books, else the period's first day
    // to the latest posting.
    DefaultDateRange(books_, session_.Dates, books_.Views.VatFromDateText, books_.Views.VatToDateText);
    // The textChanged connections already exist here, so setText writes the same text back into
    // Views.
    vonDatum_->setText(ToQt(books_.Views.VatFromDateText));
    bisDatum_->setText(ToQt(books_.Views.VatToDateText));
    // Still needed: when the stored text is empty, setText emits no textChanged, so UpdateOk would
    // not run otherwise.
    UpdateOk();
    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    setFocusProxy(vonDatum_);
}

UstVorShoForm::~UstVorShoForm() = default;

void UstVorShoForm::BuildChoices() {
    vonDatumLabel_ = new QLabel(this);
    vonDatumLabel_->setObjectName("VonDatumLabel");
    bisDatumLabel_ = new QLabel(this);
    bisDatumLabel_->setObjectName("BisDatumLabel");
    vonDatum_ = EntryField(this, "VonDatum", kDateFieldMaxLength);
    bisDatum_ = EntryField(this, "BisDatum", kDateFieldMaxLength);
    for (QLineEdit* f : {vonDatum_, bisDatum_}) f->setFixedWidth(f->fontMetrics().horizontalAdvance("00.00") + 20);
    check1_ = new QCheckBox(this);
    check1_->setObjectName("Check1");

    auto* fields = new QGridLayout;
    fields->addWidget(vonDatumLabel_, 0, 0);
    fields->addWidget(vonDatum_, 0, 1);
    fields->addWidget(bisDatumLabel_, 1, 0);
    fields->addWidget(bisDatum_, 1, 1);
    fields->addWidget(check1_, 0, 2, Qt::AlignLeft);
    fields->setColumnMinimumWidth(2, 0);
    fields->setHorizontalSpacing(12);

    QGridLayout* buttons = StandardButtons({});
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addStretch();
    top->addLayout(buttons);
    top->setAlignment(fields, Qt::AlignTop);
    top->setAlignment(buttons, Qt::AlignTop);
    SetChoices(top);

    for (QLineEdit* f : {vonDatum_, bisDatum_}) connect(f, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    // When FromQt yields no value, the stored text becomes "?".
    connect(vonDatum_, &QLineEdit::textChanged, this,
            [this](const QString& text) { books_.Views.VatFromDateText = FromQt(text).value_or("?"); });
    connect(bisDatum_, &QLineEdit::textChanged, this,
            [this](const QString& text) { books_.Views.VatToDateText = FromQt(text).value_or("?"); });
}

void UstVorShoForm::SetCaptions() {
    const auto text = [this](const Text3& t) { return ToQt(session_.Text(t)); };
    setWindowTitle(ToQt(VatValuesCaption(books_, session_.Language)));
    vonDatumLabel_->setText(ToQt(DateRangeLabel(session_.Language, session_.Dates, false)));
    bisDatumLabel_->setText(ToQt(DateRangeLabel(session_.Language, session_.Dates, true)));
    check1_->setText(text(kCheck1));
    SetStandardCaptions();
}

std::string UstVorShoForm::PrintDetail() {
    static constexpr Text3 kPeriod{"   Periode: ", "   Period: ", "   P\xE9riode: "};
    // Reads the stored texts rather than the fields; they agree because every keystroke copies the
    // field into Views.
    return session_.Text(kPeriod) + books_.Views.VatFromDateText + " - " + books_.Views.VatToDateText;
}

void UstVorShoForm::SetHooks(Hooks hooks) {
    // Copied before the argument is moved into the base class on the next line.
    hooks_ = hooks;
    // The printout of the values comes with the printing of the evaluations.
    ListingWindow::SetHooks(std::move(hooks));
}

void UstVorShoForm::UpdateOk() {
    // This only checks that both fields hold text; whether the dates are valid is left to Prepare.
    OkButton()->setEnabled(!vonDatum_->text().isEmpty() && !bisDatum_->text().isEmpty());
}

bool UstVorShoForm::Prepare() {
    VatValuesChoice choice{books_.Views.VatFromDateText, books_.Views.VatToDateText, check1_->isChecked()};
    state_->Range = PrepareVatValues(session_, books_, choice);
    // The defaults filled in show in the fields.
    vonDatum_->setText(ToQt(choice.FromDateText));
    bisDatum_->setText(ToQt(choice.ToDateText));
    if (state_->Range.Focus == VatValuesField::FromDate) vonDatum_->setFocus();
    if (state_->Range.Focus == VatValuesField::ToDate) bisDatum_->setFocus();
    // A field flagged by the core gets the focus and the step stops with false; only an unflagged
    // range lets the listing proceed.
    return state_->Range.Focus == VatValuesField::None;
}

Listing UstVorShoForm::Build() {
    VatValues values = BuildVatValues(session_, books_, state_->Range, check1_->isChecked());
    // Zero means there is no posting to correct.
    state_->CorrectPosting = values.CorrectPosting;
    return std::move(values.Shown);
}

void UstVorShoForm::Built() {
    const std::int32_t posting = state_->CorrectPosting;
    // Cleared so that a later Built without a new Build does not open the form again.
    state_->CorrectPosting = 0;
    // The form opens over the values once they are shown.
    if (posting != 0 && hooks_.EditPosting)
        QTimer::singleShot(0, this, [edit = hooks_.EditPosting, posting] { edit(posting); });
}

void UstVorShoForm::Closing() {
    // Without a hook, closing leaves any posting form alone.
    if (hooks_.CancelPostingForm) hooks_.CancelPostingForm();
}

} // namespace velmora::ui
