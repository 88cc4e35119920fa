/*
 * Shows a memo in a modal dialog over a MemoEditor, which holds the memo text and decides the
 * caption, the buttons and what each button does. The form shows the editor's state and passes
 * edits and clicks on to it. Each edit of the text box is checked against what a memo can keep,
 * then cut or refused with a notice, and handed to the editor, after which Sync refreshes the
 * window. OK, Delete and Cancel close the window only when the editor's outcome says it closed.
 * EditPostingMemo and EditPlanningMemo each open a form for one posting or one account and report
 * what changed.
 */
#include "ui/MemoForm.h"

#include "model/memo_store.h"
#include "model/transaction_file.h"
#include "posting/memo_editor.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "output/memo_printout.h"
#include "ui/PrintPreview.h"
#include "ui/QtText.h"
#include "ui/TextFit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr Text3 kOpenItem{"&Offener Posten", "Open item", "Article non-r\xE9gl\xE9"};
constexpr Text3 kDelete{"&L\xF6schen", "Delete", "Enlever"};
constexpr Text3 kPrint{"&Drucken", "Print", "Imprimer"};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};
// These notices are shown in red under the text until an edit fits again.
constexpr Text3 kTooLong{"Ein Memo fasst 500 Zeichen (ein Zeilenende z\xE4hlt zwei); was dar\xFC" "ber hinaus "
                         "eingegeben wurde, wurde nicht \xFC" "bernommen.",
                         "A memo holds 500 characters (a line end counts two); what was typed beyond that was not "
                         "taken.",
                         "Un m\xE9mo contient 500 caract\xE8res (une fin de ligne compte deux); ce qui a \xE9t\xE9 "
                         "entr\xE9 au-del\xE0 n'a pas \xE9t\xE9 pris."};
constexpr Text3 kNotKept{"Dieses Zeichen kann ein Memo nicht speichern; es wurde nicht \xFC" "bernommen.",
                         "A memo cannot keep this character; it was not taken.",
                         "Un m\xE9mo ne peut pas garder ce caract\xE8re; il n'a pas \xE9t\xE9 pris."};
constexpr long kMemoHelpTopic = 46;

QString Plain(const Session& session, const Text3& t) { return ToQt(session.Text(t)); }

// The box shows line ends as the editor does; the memo keeps CR LF.
std::optional<std::string> Stored(const QString& shown) {
    // For example, the shown text "a\nb" is stored as "a\r\nb", so its line end counts two against
    // the memo's limit.
    QString text = shown;
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return FromQt(text);
}

QString Shown(const std::string& stored) {
    QString text = ToQt(stored);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// CutToFit calls this on each shortened text.
bool Keeps(const QString& text) {
    const std::optional<std::string> stored = Stored(text);
    return stored && MemoTextFits(*stored);
}

} // namespace

MemoForm::MemoForm(Session& session, MemoEditor& editor, QWidget* parent)
    : QDialog(parent), session_(session), editor_(editor), outcome_(std::make_shared<MemoOutcome>()),
      text_(new QPlainTextEdit(this)), openItem_(new QCheckBox(this)), notice_(new QLabel(this)) {
    setObjectName("Memo_Form");
    setModal(true);
    HelpDesk::SetHelpTopic(*this, kMemoHelpTopic);
    text_->setObjectName("Text1");
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setTabChangesFocus(true);
    openItem_->setObjectName("OPBox");
    notice_->setObjectName("Hinweis");
    notice_->setWordWrap(true);
    notice_->setStyleSheet("color: #a00000;");
    ok_ = Button(this, "OK", "OK");
    delete_ = Button(this, "Loeschen");
    print_ = Button(this, "Drucken");
    cancel_ = Button(this, "Abbrechen");
    openItem_->setText(Plain(session, kOpenItem));
    delete_->setText(Plain(session, kDelete));
    print_->setText(Plain(session, kPrint));
    cancel_->setText(Plain(session, kCancel));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok_, delete_, print_, cancel_}) buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(text_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(openItem_);
    layout->addWidget(notice_);
    resize(520, 300);

    // textChanged is connected only after the box is filled, so the editor's own text is not
    // treated as an edit.
    accepted_ = Shown(editor_.Text());
    text_->setPlainText(accepted_);
    text_->moveCursor(QTextCursor::End);
    connect(text_, &QPlainTextEdit::textChanged, this, &MemoForm::TextEdited);
    // clicked fires only for the user's click, not for Sync's setChecked, so the editor hears each
    // tick once.
    connect(openItem_, &QCheckBox::clicked, this, [this](bool ticked) {
        editor_.OpenItemClicked(ticked);
        Sync();
    });
    connect(ok_, &QPushButton::clicked, this, [this] { Finish(editor_.Ok()); });
    connect(delete_, &QPushButton::clicked, this, [this] { Finish(editor_.Delete()); });
    connect(print_, &QPushButton::clicked, this, &MemoForm::Print);
    connect(cancel_, &QPushButton::clicked, this, [this] { Finish(editor_.Cancel()); });
    Sync();
    text_->setFocus();
}

// The memo as it stands in the box, a one-memo printout.
void MemoForm::Print() {
    // Without a printer, nothing is printed. The memo's values are copied now and captured by
    // value, so the printout shows the memo as it stood when Print was pressed.
    QPrinter* printer = PrinterOf(this);
    if (printer == nullptr) return;
    const std::string text = editor_.Text();
    const bool posting = editor_.ForPosting();
    const std::int32_t number = editor_.PostingNumber();
    const int position = editor_.AccountPosition();
    const std::string openItem = editor_.FlagA();
    PreviewReport(session_, editor_.Books(), *printer, this, [=](PrintJob& job) {
        const std::string title = MemoPrintoutTitle(job.Language(), posting);
        job.ResetPageNumber();
        // A failed page header ends the printout before the memo; the document is ended only when
        // PrintMemo succeeds, with the open-item text placed before the memo text.
        if (!job.PageHeader(title)) return;
        const std::string heading = posting ? PostingMemoHeading(job.session(), job.Books(), number, kPrintedMemoHeading)
                                            : AccountMemoHeading(job.Books(), job.Language(), position, kPrintedMemoHeading);
        if (PrintMemo(job, heading, OpenItemText(job.Language(), openItem) + text, title)) job.Surface().EndDocument();
    });
}

void MemoForm::Sync() {
    const MemoButtons& b = editor_.Buttons();
    setWindowTitle(ToQt(editor_.Caption()));
    openItem_->setVisible(b.OpenItemShown);
    openItem_->setChecked(b.OpenItemTicked);
    ok_->setEnabled(b.Ok);
    delete_->setEnabled(b.Delete);
    // Print also needs a printer, and the notice is shown only while it has text.
    print_->setEnabled(b.Print && PrinterOf(this) != nullptr);
    notice_->setVisible(!notice_->text().isEmpty());
}

// What the memo cannot keep is not taken, and the user is told: a
// character outside the books' code page, or text past 500 bytes.
void MemoForm::TextEdited() {
    // setPlainText below fires textChanged again; syncing_ keeps that call from checking the
    // form's own text.
    if (syncing_) return;
    const QString typed = text_->toPlainText();
    std::optional<std::string> stored = Stored(typed);
    const TextEdit edit = EditBetween(accepted_, typed);
    QString kept = typed;
    int cursor = edit.From;
    // Three cases: a character that cannot be kept refuses the whole edit, a text that is too long
    // is cut by CutToFit, and a fitting text clears the notice.
    if (!stored) {
        kept = accepted_;
        notice_->setText(Plain(session_, kNotKept));
    } else if (!MemoTextFits(*stored)) {
        kept = CutToFit(typed, edit, Keeps, cursor);
        notice_->setText(Plain(session_, kTooLong));
    } else {
        notice_->clear();
    }
    if (kept != typed) {
        // Only what was typed or pasted is refused or cut; the memo's own
        // text stays, and the cursor where the input ended.
        syncing_ = true;
        text_->setPlainText(kept);
        QTextCursor at = text_->textCursor();
        at.setPosition(std::min(cursor, static_cast<int>(kept.size())));
        text_->setTextCursor(at);
        syncing_ = false;
    }
    accepted_ = kept;
    // The editor gets the kept text in its stored form, with CR LF line ends.
    editor_.TextChanged(*Stored(kept));
    Sync();
}

void MemoForm::Finish(const MemoOutcome& outcome) {
    if (!outcome.Closed) return; // a write failed: the user was told, the memo is still here
    *outcome_ = outcome;
    accept();
}

void MemoForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc goes through Cancel, so the editor's Cancel decides whether the window closes.
        cancel_->click();
        return;
    }
    // Enter confirms, except in the text, where it starts a new line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !text_->hasFocus()) {
        if (ok_->isEnabled()) ok_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<std::string> MemoForm::EditPostingMemo(Session& session, Bookkeeping& bk, MemoCaller caller,
                                                     std::int32_t number, QWidget* parent) {
    const ReadPosting posting = ReadTransaction(session, bk, number);
    // A posting that cannot be read, or whose DayCode is 0 or less, opens no window. A new flag is
    // returned only when the window was accepted, the flag was written and it differs from the
    // posting's old one.
    if (!posting.ok || posting.CurrentTransaction.DayCode <= 0) return std::nullopt;
    MemoEditor editor(session, bk);
    editor.OpenForPosting(caller, number, std::to_string(number), posting.CurrentFlagA);
    MemoForm form(session, editor, parent);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    const MemoOutcome& outcome = form.Outcome();
    if (!outcome.FlagWritten || outcome.FlagA == posting.CurrentFlagA) return std::nullopt;
    return outcome.FlagA;
}

bool MemoForm::EditPlanningMemo(Session& session, Bookkeeping& bk, MemoCaller caller, int position, QWidget* parent) {
    // Positions run from 1 to AccountCount. The result is true when the account's memo flag
    // changed, however the window was closed.
    if (position < 1 || position > bk.AccountCount) return false;
    const int before = bk.Accounts[static_cast<std::size_t>(position)].AccountMemoFlag;
    MemoEditor editor(session, bk);
    editor.OpenForPlanning(caller, position);
    MemoForm form(session, editor, parent);
    form.exec();
    return bk.Accounts[static_cast<std::size_t>(position)].AccountMemoFlag != before;
}

} // namespace velmora::ui
