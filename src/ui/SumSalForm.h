#pragma once
// The totals-and-balances window (SumSalForm): month, level of detail and
// the summarised debtors and creditors, and the grid of the listing the
// core builds for them (PrepareSumsBalances, BuildSumsBalances). The
// account sheet, printing and help are the windows of other parts: they
// are reached through hooks, and a button whose hook is not set stays
// disabled.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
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

class SumsTableModel;

class SumSalForm : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // KontoblattCtrl, activation: the account-sheet dialog, with
        // AccountNumberInput and ReturnView ("SumSalForm") already set.
        std::function<void()> OpenAccountSheet;
        std::function<void()> Help; // Hilfe
    };

    SumSalForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent = nullptr);
    ~SumSalForm() override;

    void SetHooks(Hooks hooks);
    int DetailLevel() const { return detailLevel_; }
    int SummarizeDebtorsCreditors() const { return summarize_; }

    QTableView* Grid() const { return grid_; }

signals:
    // The window closed (Zurück, Esc, close box).
    void closed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void ChooseLevel(int level);
    void ChooseMonth(int index);
    void PressOk();
    void RowSelected();
    void OpenAccountSheet();
    std::string SelectedAccount() const;

    Session& session_;
    Bookkeeping& books_;
    StaleViews& views_;
    struct State;
    std::unique_ptr<State> state_;
    Hooks hooks_;
    int detailLevel_ = 4;
    int summarize_ = 0;
    bool built_ = false;
    bool closing_ = false;
    ReturnWatch returns_;

    QGroupBox* frame1_ = nullptr;
    QRadioButton* stufe_[5] = {}; // 1..4
    QCheckBox* zusfassBox_ = nullptr;
    QLabel* label1_ = nullptr;
    QComboBox* monatsliste_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* kontoblatt_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QTableView* grid_ = nullptr;
    SumsTableModel* model_ = nullptr;
};

// The totals and balances for viewing, a maximized sub-window of
// `workspace` (a window of its own when there is none); closing it brings
// `parent` (the main window) back.
SumSalForm* ShowSumsBalances(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace);

} // namespace velmora::ui
