#pragma once
// The journal window (JournalForm): the choice of order and range, and the
// grid of the journal the core builds for it (PrepareJournal,
// BuildJournal). Editing a posting, its memo, the account list, printing
// and help are the windows of other parts: they are reached through hooks,
// and a button whose hook is not set stays disabled.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTableView;

namespace velmora {
struct Bookkeeping;
struct Session;
class StaleViews;
}

namespace velmora::ui {

class JournalTableModel;

class JournalForm : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(std::int32_t)> EditPosting; // Aendern, activation: the posting form on it
        std::function<void(std::int32_t)> OpenMemo;    // activation in column 2
        std::function<void()> AccountList;             // Kontenliste; the number comes back through TakeAccountNumber
        std::function<void()> Help;                    // Hilfe
        std::function<void()> CancelPostingForm;       // resizing cancels an open posting form
    };

    JournalForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent = nullptr);
    ~JournalForm() override;

    void SetHooks(Hooks hooks);
    // The account list hands its choice to the field that asked
    // (AccountListCaller "JournalVonKto" or "JournalBisKto").
    void TakeAccountNumber(const std::string& number1252);
    const std::string& AccountListCaller() const { return accountListCaller_; }
    const std::string& JournalSort() const { return journalSort_; }

    QTableView* Grid() const { return grid_; }

signals:
    // The window closed (Zurück, Esc, close box).
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void ChooseOrder(const std::string& order);
    void UpdateOk();
    void PressOk();
    void RowSelected();
    void Activate(int column);
    void DeleteSelected();
    std::int32_t SelectedNumber() const;
    QLineEdit* FromField() const;
    QLineEdit* ToField() const;

    Session& session_;
    Bookkeeping& books_;
    StaleViews& views_;
    struct State;
    std::unique_ptr<State> state_;
    Hooks hooks_;
    std::string journalSort_;
    std::string accountListCaller_;
    bool closing_ = false;
    ReturnWatch returns_;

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
    QPushButton* ok_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* kontenliste_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QTableView* grid_ = nullptr;
    JournalTableModel* model_ = nullptr;
};

// Ansch_Jour and toolbar button 4: the journal for viewing, a maximized
// sub-window of `workspace` (a window of its own when there is none);
// closing it brings `parent` (the main window) back.
JournalForm* ShowJournal(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent, QMdiArea* workspace);

} // namespace velmora::ui
