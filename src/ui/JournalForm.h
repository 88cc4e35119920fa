#pragma once
// The journal window (JournalForm): the choice of order and range, the
// journal the core builds for it (PrepareJournal, BuildJournal), and the
// commands on a posting's line. Editing a posting, its memo and the
// account list are the windows of other parts, reached through hooks.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "evaluations/journal_order.h"
#include "ui/ListingWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace velmora {
struct JournalMarks;
}

namespace velmora::ui {

class JournalForm : public ListingWindow {
    Q_OBJECT
public:
    struct Hooks : ListingWindow::Hooks {
        std::function<void(std::int32_t)> EditPosting; // Aendern, activation: the posting form on it
        std::function<void(std::int32_t)> OpenMemo;    // activation in column 2
        std::function<void()> AccountList;             // Kontenliste; the number comes back through TakeAccountNumber
        std::function<void()> CancelPostingForm;       // resizing cancels an open posting form
    };

    JournalForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View,
                QWidget* parent = nullptr);
    ~JournalForm() override;

    void SetHooks(Hooks hooks);
    // The account list hands its choice to the field that asked
    // (AccountListCaller JournalFromAccount or JournalToAccount).
    void TakeAccountNumber(const std::string& number1252);
    velmora::AccountListCaller AccountListCaller() const { return accountListCaller_; }
    JournalOrder JournalSort() const { return journalSort_; }
    std::string PrintDetail() override;
    ExportSubject ExportWhat() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool Prepare() override;
    Listing Build() override;
    void Built() override;
    void OnReturn() override;
    void RowSelected() override;
    void Closing() override;

private:
    void BuildChoices();
    void SetCaptions();
    void ChooseOrder(JournalOrder order);
    void UpdateOk();
    void Activate(int column);
    void DeleteSelected();
    std::int32_t SelectedNumber() const;
    QLineEdit* FromField() const;
    QLineEdit* ToField() const;

    struct State;
    std::unique_ptr<State> state_;
    Hooks hooks_;
    JournalOrder journalSort_ = JournalOrder::None;
    velmora::AccountListCaller accountListCaller_ = velmora::AccountListCaller::None;

    QGroupBox* frame1_ = nullptr;
    QRadioButton* nachNr_ = nullptr;
    QRadioButton* nachDatNr_ = nullptr;
    QRadioButton* nachKtoDatNr_ = nullptr;
    QLabel* vonNummerLabel_ = nullptr;
    QLabel* bisNummerLabel_ = nullptr;
    QLabel* vonDatumLabel_ = nullptr;
    QLabel* bisDatumLabel_ = nullptr;
    QLabel* vonKontoLabel_ = nullptr;
    QLabel* bisKontoLabel_ = nullptr;
    QLineEdit* vonNummer_ = nullptr;
    QLineEdit* bisNummer_ = nullptr;
    QLineEdit* vonDatum_ = nullptr;
    QLineEdit* bisDatum_ = nullptr;
    QLineEdit* vonKonto_ = nullptr;
    QLineEdit* bisKonto_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* kontenliste_ = nullptr;
};

} // namespace velmora::ui
