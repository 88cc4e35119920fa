#pragma once
// The balance sheet and income statement window (BilanzForm): key date,
// level of detail and the summarised debtors and creditors, and the grid
// of the listing the core builds for them (PrepareBalanceSheet,
// BuildBalanceSheet). The account sheet, printing and help are the windows
// of other parts: they are reached through hooks, and a button whose hook
// is not set stays disabled.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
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

class BalanceTableModel;

class BilanzForm : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // KontoblattCtrl, activation: the account-sheet dialog, with
        // AccountNumberInput and ReturnView ("Bilanz") already set.
        std::function<void()> OpenAccountSheet;
        std::function<void()> Help; // Hilfe
    };

    BilanzForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent = nullptr);
    ~BilanzForm() override;

    void SetHooks(Hooks hooks);
    int DetailLevel() const { return detailLevel_; }
    int SummarizeDebtorsCreditors() const { return summarize_; }

    QTableView* Grid() const { return grid_; }

signals:
    // The window closed (Zurück, Esc, close box).
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void ChooseLevel(int level);
    void PressOk();
    void Build();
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
    QLabel* stichtagLabel_ = nullptr;
    QLineEdit* stichtag_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* kontoblatt_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QTableView* grid_ = nullptr;
    BalanceTableModel* model_ = nullptr;
};

// Ansch_BilErf and toolbar button 5: the balance sheet and income statement
// for viewing, a maximized sub-window of `workspace` (a window of its own
// when there is none); closing it brings `parent` (the main window) back.
BilanzForm* ShowBalanceSheet(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace);

} // namespace velmora::ui
