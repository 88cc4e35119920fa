/*
 * Adds a key-date field to a level listing of the balance sheet and income statement. The
 * constructor places the label and field among the choices, labels them in the session's date
 * order and seeds the field from DefaultKeyDate and the kept key date. Every later edit is written
 * back to books_.Views.BalanceSheetKeyDate and disables Print. The base window asks
 * ChoiceComplete, ChoiceFocus and KeyDateInput, and KeyDateInput fills an empty field with the
 * default before answering. Enter in the field moves focus to OK instead of passing the key on.
 */
#include "ui/BilanzForm.h"

#include "evaluations/balance_sheet.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"
#include "ui/QtText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::ui {
namespace {

// A key date is day and month only.
constexpr int kKeyDateMaxLength = 5;

constexpr Text3 kWindowView{"Anschauen Bilanz und Erfolgsrechnung", "View balance sheet and income statement",
                            "Voir: Bilan et compte de r\xE9sultat"};
constexpr Text3 kZusfassBox{"Debitoren/Kreditorenkonten in Bilanz &zusammenfassen (Stufe 4)",
                            "&Summarize accounts receivable/payable (Level 4 only)",
                            "&Totaliser les comptes d\xE9" "biteur/cr\xE9" "ancier (niveau 4 seulement)"};
// The key-date label shows the order in which day and month are typed.
constexpr Text3 kKeyDayFirst{"Bilanzstichtag, [TT", "Balance date, [DD", "Date du bilan, [JJ"};
constexpr Text3 kKeyMonthFirst{"Bilanzstichtag, [MM", "Balance date, [MM", "Date du bilan, [MM"};
constexpr Text3 kDayFirstEnd{"MM]:", "MM]:", "MM]:"};
constexpr Text3 kMonthFirstEnd{"TT]:", "DD]:", "JJ]:"};

const LevelListingWindow::LevelTexts kTexts{Evaluation::BalanceSheet, kWindowView, 2, kDegreeOfDetail, &kZusfassBox,
                                            nullptr, kViewAccountSheet, &ViewMarks::BilanzNeedsRebuild,
                                            ReturnView::BalanceSheet, 1};

} // namespace

BilanzForm::BilanzForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode)
    : LevelListingWindow(session, books, views, mode, "BilanzForm", kTexts, nullptr) {
    stichtagLabel_ = new QLabel(this);
    stichtagLabel_->setObjectName("StichtagLabel");
    stichtag_ = new QLineEdit(this);
    stichtag_->setObjectName("BilanzStichTag");
    stichtag_->setMaxLength(kKeyDateMaxLength);
    // Wide enough for "00.00", the day and month with their separator, plus a 20 pixel margin.
    stichtag_->setFixedWidth(stichtag_->fontMetrics().horizontalAdvance("00.00") + 20);
    stichtag_->installEventFilter(this);
    auto* keyDate = new QHBoxLayout;
    keyDate->addWidget(stichtagLabel_);
    keyDate->addWidget(stichtag_);
    keyDate->addStretch();
    LayOutChoices(keyDate);

    // Only the order "DMY" takes the day-first texts; every other order takes the month-first
    // ones. With "DMY" and "." the German label reads "Bilanzstichtag, [TT.MM]:".
    const bool dayFirst = session_.Dates.DateOrder == "DMY";
    stichtagLabel_->setText(ToQt(session_.Text(dayFirst ? kKeyDayFirst : kKeyMonthFirst) +
                                 session_.Dates.DateSeparator + session_.Text(dayFirst ? kDayFirstEnd : kMonthFirstEnd)));
    // The kept key date gives way to a later posting's date.
    const std::string keyDateText = DefaultKeyDate(books_, session_.Dates, books_.Views.BalanceSheetKeyDate);
    // Stored and shown before textChanged is connected, so filling the field here does not disable
    // Print.
    books_.Views.BalanceSheetKeyDate = keyDateText;
    stichtag_->setText(ToQt(keyDateText));
    connect(stichtag_, &QLineEdit::textChanged, this, [this](const QString& text) {
        books_.Views.BalanceSheetKeyDate = FieldText(text);
        // Any change to the key date, even one keystroke, leaves Print disabled.
        PrintButton()->setEnabled(false);
    });
    StartWithLevel(4);
}

// An empty key date holds OK back, but KeyDateInput can still supply the default.
bool BilanzForm::ChoiceComplete() const { return !stichtag_->text().isEmpty(); }

QWidget* BilanzForm::ChoiceFocus() const { return stichtag_; }

// An empty key date is the latest posting's.
std::string BilanzForm::KeyDateInput() {
    // The kept date is passed as empty, so the default comes from the bookkeeping alone.
    if (stichtag_->text().isEmpty()) stichtag_->setText(ToQt(DefaultKeyDate(books_, session_.Dates, "")));
    return FieldText(stichtag_->text());
}

// Enter in the key date goes on to OK.
bool BilanzForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stichtag_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!stichtag_->text().isEmpty()) {
                OkButton()->setEnabled(true);
                OkButton()->setFocus();
            }
            // Return and Enter are always consumed in this field, even when it is empty; they then
            // do nothing and never reach the base filter.
            return true;
        }
    }
    return LevelListingWindow::eventFilter(watched, event);
}

} // namespace velmora::ui
