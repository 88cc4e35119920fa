/*
 * Runs the period dialog window as a thin view over a PeriodDialog. The constructor builds the
 * PeriodDialog with a setup (carry-forward mode, return form, a header-width measure and a
 * password prompt), then builds the widgets, activates the dialog and copies its captions and
 * values into them. Each edit, checkbox click and key is passed to the PeriodDialog, and the
 * widgets are set again from what it answers. OK and Cancel ask the PeriodDialog for a result: a
 * result that is not closed only moves the focus, and a closed one is emitted as finishedWith and
 * ends the modal loop.
 */
#include "ui/BuchperiodeForm.h"

#include "shell/period_dialog.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/PassWEntForm.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::ui {
namespace {

} // namespace

BuchperiodeForm::BuchperiodeForm(Session& session, Bookkeeping& books, Use use, ReturnForm returnForm,
                                 QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("Buchperiode_Form");
    // Application-modal: no other window of the program takes input while the period dialog is
    // open.
    setWindowModality(Qt::ApplicationModal);
    PeriodDialog::Setup setup;
    setup.CarryForwardMode = use == Use::CarryForward;
    setup.ReturnForm = returnForm;
    // The dialog measures the header line with HeaderTwips below, in the printout's font rather
    // than a screen font.
    setup.HeaderWidth = &BuchperiodeForm::HeaderTwips;
    // The password prompt is shown with this window as parent. The lambda holds this, which lives
    // as long as dialog_ because dialog_ is a member.
    setup.NextPassword = [this](const std::string& keyLine) {
        return PassWEntForm::Ask(session_.Language, session_.prompter, keyLine, this);
    };
    // dialog_ must exist before BuildWindow, whose connections and event filter call it.
    // SetCaptions and Fill read it only after Activate.
    dialog_ = std::make_unique<PeriodDialog>(session, books, setup);
    BuildWindow();
    dialog_->Activate();
    SetCaptions();
    Fill();
}

BuchperiodeForm::~BuchperiodeForm() = default;

int BuchperiodeForm::HeaderTwips(const std::string& text1252) {
    // Measured on a device of 1440 dots per inch, one dot is one twip.
    QImage device(1, 1, QImage::Format_Mono);
    // 1440 dots per inch divided by 0.0254 metres per inch gives about 56693 dots per metre, so
    // the metrics below come out in twips.
    device.setDotsPerMeterX(56693);
    device.setDotsPerMeterY(56693);
    QFont print("Liberation Sans");
    print.setStyleHint(QFont::SansSerif);
    print.setPointSizeF(10);
    // The advance is rounded to the nearest twip: 123.5 becomes 124 and 123.4 becomes 123.
    return static_cast<int>(QFontMetricsF(print, &device).horizontalAdvance(ToQt(text1252)) + 0.5);
}

void BuchperiodeForm::BuildWindow() {
    // Label1 to Label8 are created here. Only the first seven get captions in SetCaptions; the
    // eighth is the caption-less label watched in eventFilter.
    for (int i = 0; i < 8; ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    name_ = EntryField(this, "Buch_Name", static_cast<int>(kBookNameMaxLength));
    start_ = EntryField(this, "StartDatum", static_cast<int>(kPeriodDateMaxLength));
    end_ = EntryField(this, "EndDatum", static_cast<int>(kPeriodDateMaxLength));
    // 32767 is the widest a QLineEdit allows. The real limit for the header is set key by key in
    // eventFilter.
    detail_ = EntryField(this, "Detail", 32767);
    QFont bold = detail_->font();
    bold.setBold(true);
    detail_->setFont(bold);
    strict_ = new QCheckBox(this);
    strict_->setObjectName("Check1");
    labels_[6]->setStyleSheet("color: #c00000;");
    labels_[6]->setWordWrap(true);
    label8_ = labels_[7];
    label8_->setFixedSize(12, 12); // no caption, the window's colour: found only by those who know

    auto* ok = Button(this, "OK_Button");
    auto* cancel = Button(this, "Abbrechen_Button");
    auto* help = Button(this, "Hilfe");
    ok->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(labels_[0], 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(labels_[1], 1, 1);
    grid->addWidget(labels_[2], 2, 0);
    grid->addWidget(start_, 2, 1);
    grid->addWidget(labels_[3], 3, 0);
    grid->addWidget(end_, 3, 1);
    grid->setColumnStretch(2, 1);
    // The three short fields are as wide as ten M's in their own font, whatever their maximum
    // length.
    for (QLineEdit* f : {name_, start_, end_}) f->setFixedWidth(f->fontMetrics().horizontalAdvance("MMMMMMMMMM"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);
    buttons->addWidget(label8_, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 12);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addWidget(labels_[4]);
    layout->addWidget(detail_);
    layout->addSpacing(10);
    layout->addWidget(strict_);
    layout->addWidget(labels_[5]);
    layout->addWidget(labels_[6]);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(600);

    HelpDesk::SetHelpTopic(*this, kPeriodDialogHelpTopic);
    for (QLineEdit* f : {name_, start_, end_}) HelpDesk::SetHelpTopic(*f, kPeriodNameAndDateHelpTopic);

    // The dialog may alter the name as typed. Its version is written back with setText, which does
    // not emit textEdited again, and the cursor is put back where the user had it, since setText
    // moves it to the end.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        dialog_->NameChanged(FieldText(text));
        const int cursor = name_->cursorPosition();
        name_->setText(ToQt(dialog_->Name()));
        name_->setCursorPosition(cursor);
    });
    connect(start_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->StartChanged(FieldText(t)); });
    connect(end_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->EndChanged(FieldText(t)); });
    connect(detail_, &QLineEdit::textEdited, this, [this](const QString& t) { dialog_->HeaderChanged(FieldText(t)); });
    // The checkbox toggles itself on a click. ShowStrict then sets it to what the dialog decided,
    // which may undo the toggle.
    connect(strict_, &QCheckBox::clicked, this, [this] {
        dialog_->StrictClicked();
        ShowStrict();
    });
    // Date and header keys reach eventFilter before the field sees them; label8_ is watched for
    // mouse presses.
    for (QLineEdit* f : {start_, end_, detail_}) f->installEventFilter(this);
    label8_->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &BuchperiodeForm::PressOk);
    connect(cancel, &QPushButton::clicked, this, &BuchperiodeForm::PressCancel);
    connect(help, &QPushButton::clicked, this, [this] {
        // The help button asks exactly what F1 in the window asks.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(this, &f1);
    });
}

void BuchperiodeForm::SetCaptions() {
    const PeriodDialogCaptions c = dialog_->Captions();
    setWindowTitle(ToQt(c.Window));
    // The order of this array matches labels_[0] to labels_[6] as placed in BuildWindow.
    const std::string* texts[] = {&c.BookkeepingNameLabel, &c.NameRuleLabel,       &c.StartDateLabel,
                                  &c.EndDateLabel,         &c.HeaderLabel,         &c.StrictModeNoteLabel,
                                  &c.StrictModeWarningLabel};
    for (int i = 0; i < 7; ++i) labels_[i]->setText(ToQt(*texts[i]));
    labels_[0]->setBuddy(name_);
    strict_->setText(ToQt(c.StrictModeCheckBox));
    // The buttons are found by the object names given in BuildWindow; renaming one there makes
    // findChild return null here.
    findChild<QPushButton*>("OK_Button")->setText(ToQt(c.OkButton));
    findChild<QPushButton*>("Abbrechen_Button")->setText(ToQt(c.CancelButton));
    findChild<QPushButton*>("Hilfe")->setText(ToQt(c.HelpButton));
}

void BuchperiodeForm::Fill() {
    name_->setText(ToQt(dialog_->Name()));
    start_->setText(ToQt(dialog_->StartText()));
    end_->setText(ToQt(dialog_->EndText()));
    detail_->setText(ToQt(dialog_->Header()));
    ShowStrict();
}

void BuchperiodeForm::ShowStrict() {
    strict_->setChecked(dialog_->StrictChecked());
    strict_->setEnabled(dialog_->StrictEnabled());
}

bool BuchperiodeForm::eventFilter(QObject* watched, QEvent* event) {
    // A press on the caption-less label is consumed. The strict checkbox is refreshed because the
    // dialog may have changed whether it is enabled.
    if (watched == label8_ && event->type() == QEvent::MouseButtonPress) {
        dialog_->HiddenUnlockClicked();
        ShowStrict();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Only a single printable character is handled here. Arrows, Backspace and the like pass on to
    // the field unchanged.
    if (typed.size() != 1 || !typed[0].isPrint()) return QDialog::eventFilter(watched, event);
    // A character that FromQt cannot convert is handled as '?'.
    const char c = FromQt(typed).value_or("?")[0];
    if (watched == start_ || watched == end_) {
        auto* field = static_cast<QLineEdit*>(watched);
        const std::string insert = DateFieldKey(c, session_.Dates);
        // When DateFieldKey returns the typed character itself, the key goes on to the field as
        // usual. Otherwise the returned text is inserted in its place, the dialog gets the new
        // field text, and the key is consumed.
        if (insert != std::string(1, c)) {
            field->insert(ToQt(insert));
            if (field == start_)
                dialog_->StartChanged(FieldText(field->text()));
            else
                dialog_->EndChanged(FieldText(field->text()));
            return true;
        }
    } else if (watched == detail_) {
        // Lifted before each measurement, set to the present length when the
        // header line would no longer fit the printout.
        const std::size_t limit = dialog_->HeaderMaxLength(FieldText(detail_->text()), c);
        // A HeaderMaxLength of 0 restores 32767. A limit of 40 on a field already 40 long makes
        // the field refuse the key being typed.
        detail_->setMaxLength(limit == 0 ? 32767 : static_cast<int>(limit));
    }
    return QDialog::eventFilter(watched, event);
}

void BuchperiodeForm::keyPressEvent(QKeyEvent* event) {
    // Return and Enter go to PressOk and Escape to PressCancel. Both therefore pass through the
    // dialog's Ok or Cancel and end in finishedWith, rather than in QDialog's own accept or
    // reject.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PressOk();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        PressCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BuchperiodeForm::PressOk() {
    const PeriodDialogResult result = dialog_->Ok();
    // When the dialog refuses OK, the window stays open and the focus moves to the field it names;
    // None leaves the focus where it is.
    if (!result.Closed) {
        switch (result.Focus) {
        case PeriodDialogField::BookkeepingName: name_->setFocus(); break;
        case PeriodDialogField::StartDate: start_->setFocus(); break;
        case PeriodDialogField::EndDate: end_->setFocus(); break;
        case PeriodDialogField::Header: detail_->setFocus(); break;
        case PeriodDialogField::None: break;
        }
        return;
    }
    Finish(result);
}

void BuchperiodeForm::PressCancel() { Finish(dialog_->Cancel()); }

void BuchperiodeForm::Finish(const PeriodDialogResult& result) {
    // finishedWith is emitted before done(), while the window is still open, so receivers get it
    // before exec returns.
    emit finishedWith(static_cast<int>(result.Next), result.EnterDuePeriodicPostings);
    // StayOpen ends the modal loop as Rejected and every other next step as Accepted; where to go
    // on is read from finishedWith.
    done(result.Next == AfterPeriodDialog::StayOpen ? QDialog::Rejected : QDialog::Accepted);
}

} // namespace velmora::ui
