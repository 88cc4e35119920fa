#pragma once
// Buchen_Form, the posting form: date, amount, account, counter-account
// and text of one posting, the names and balances of both accounts, the
// buttons for storing, changing, copying, deleting and split postings, and
// the list of the postings entered while the form is open. The window only
// shows what the PostingFormController in src/posting decides.
// Only declarations of the core types here: moc of Qt 6.4 cannot read the
// C++20 headers (<compare>) that the model uses.
#include "posting/posting_form_request.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora {
class AutomaticEntryObserver;
struct Bookkeeping;
class PostingFormController;
struct PostingFormStep;
struct Session;
class StaleViews;
}

namespace velmora::ui {

// Opens the chart editor for an account the posting named but the chart
// lacks; backHere runs when the editor closes.
using ChartEditorOpener = std::function<void(std::function<void()> backHere)>;

class BuchenForm : public QWidget {
    Q_OBJECT
public:
    BuchenForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent = nullptr);
    ~BuchenForm() override;

    // Shows the form for a caller (see PostingFormRequest).
    void OpenFor(const PostingFormRequest& request);
    void SetChartEditorOpener(ChartEditorOpener opener) { openChartEditor_ = std::move(opener); }
    const PostingFormController& Controller() const { return *form_; }
    PostingFormController& Controller() { return *form_; }
    // The window that has control when the form is hidden (PostingCaller).
    PostingCaller ReturnsTo() const;

    // The account list beside the form: Open shows it for the account field
    // in focus (AccountListTarget), Enable follows whether an account field
    // has the focus, Hide puts it away when the form is left.
    struct AccountListHooks {
        std::function<void()> Open;
        std::function<void(bool enabled)> Enable;
        std::function<void()> Hide;
    };
    void SetAccountListHooks(AccountListHooks hooks);
    // The number picked in the account list, for the field that asked.
    void TakeAccountNumber(std::int32_t number);
    // The date or number settings changed: the date hint and the list follow.
    void FormatsChanged();

signals:
    // A posting was stored, changed or deleted: the main window's status
    // line counts the postings.
    void postingsChanged();
    // The form is hidden; the window it returns to (ReturnsTo) has control again.
    void closed();

private slots:
    void OpenAccountList();
    void HideAccountList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum Field { DateField, AmountField, AccountField, CounterAccountField, TextField, FieldCount };

    void BuildWindow();
    void BuildList();
    void SetCaptions();
    void Sync();
    void SyncList();
    void Apply(const PostingFormStep& step);
    void Act(const std::function<PostingFormStep()>& action);
    bool FieldKey(Field field, QKeyEvent* key);
    void FieldFocus(Field field, bool in);
    void FieldEdited(Field field, const QString& text);
    void EnterFrom(Field field);
    void ComeBack();
    void LeaveFocusedField();
    void OpenMemo();
    void OpenStandardPicker();
    void CallStandardRow(int row);
    int Twips(int twips) const;

    Session& session_;
    Bookkeeping& books_;
    std::unique_ptr<PostingFormController> form_;
    ChartEditorOpener openChartEditor_;
    AccountListHooks accountList_;
    std::array<QLineEdit*, FieldCount> fields_{};
    QLineEdit* nummer_ = nullptr;
    QLineEdit* saldoK1_ = nullptr;
    QLineEdit* saldoK2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label12_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* verbuchen_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* kopieren_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* startSaBu_ = nullptr;
    QPushButton* endSaBu_ = nullptr;
    QPushButton* standard_ = nullptr;
    QPushButton* kontenliste_ = nullptr;
    QPushButton* rechner_ = nullptr;
    QPushButton* memo_ = nullptr;
    QPushButton* help_ = nullptr;
    Field lastField_ = DateField; // the field left last, where the form goes on after another window
    bool busy_ = false;    // an action runs: its messages move the focus
    bool syncing_ = false; // the widgets are being set from the controller
};

// The posting form of the main window (toolbar button 2 and the Buchen
// menu) or of a window that has one posting edited or copied. The form is
// made once per parent and shown again, so that its list and an open split
// posting stay; openChartEditor may be empty until the chart editor is wired.
BuchenForm* ShowPostingForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                            const PostingFormRequest& request = {}, ChartEditorOpener openChartEditor = {});
// Closes the form of that parent for good (another bookkeeping is opened).
void UnloadPostingForm(QWidget* parent);
// The list of the posting form of that parent, for the postings the program
// enters by itself: they join it as postings entered in the form do, to
// be found and changed there. A form not loaded is loaded, hidden, for the
// first of them; none is loaded when nothing is entered.
std::unique_ptr<AutomaticEntryObserver> EnteredPostingsList(Session& session, Bookkeeping& books, StaleViews& views,
                                                            QWidget* parent);

} // namespace velmora::ui
