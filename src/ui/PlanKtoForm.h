#pragma once
// The planning window (PlanKtoForm): one expense or revenue account's month
// table of last year's figures, budget, actual figures so far or estimate,
// with totals and monthly averages, the account's type, and the input bar
// that enters a series over a range of months. The account list, the memo
// window and the account sheet are reached through hooks.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velmora {
class AccountPlanning;
struct Bookkeeping;
struct Session;
class StaleViews;
}

namespace velmora::ui {

class PlanKtoForm : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> AccountList;           // Get_Kontenliste; the number comes back through TakeAccountNumber
        std::function<bool(int position)> EditMemo;  // MemoCtrl: the account's planning memo; true when stored
        std::function<void(std::int32_t)> AccountSheet; // KontoblattCtrl
        std::function<void()> AskLastCompleteMonth;  // on opening, while it has not been asked
        std::function<void()> Help;
    };
    enum class Use { Browse, TakeOver };

    // `accountNumber`: the account to show at once (from an overview), "" for none.
    PlanKtoForm(Session& session, Bookkeeping& books, StaleViews& views, Use use = Use::Browse,
                const std::string& accountNumber = {}, QWidget* parent = nullptr);
    ~PlanKtoForm() override;

    void SetHooks(Hooks hooks);
    void TakeAccountNumber(const std::string& number1252);
    // The account sheet changed postings: the actual figures are summed again.
    void PostingsChanged();
    QTableWidget* MonthTable() const { return grid1_; }
    QTableWidget* Averages() const { return grid6_; }
    QTableWidget* Totals() const { return grid7_; }

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void AccountChanged();
    void PressOk();
    void ShowTable();
    void StartInput(int series);
    void EndInput();
    void ApplyInput();
    void UpdateInputOk();
    void MonthClicked(int row);
    void SetBrowsing(bool browsing);
    void RunTakeOver();

    Session& session_;
    Bookkeeping& books_;
    StaleViews& views_;
    Use use_;
    std::string presetAccount_;
    std::unique_ptr<AccountPlanning> plan_;
    Hooks hooks_;
    int editedSeries_ = 0;
    QWidget* lastInputField_ = nullptr;
    bool opened_ = false;
    bool closing_ = false;

    QLineEdit* kontoNr_ = nullptr;
    QLabel* kontoname_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* fixWarn_ = nullptr;
    QTableWidget* grid1_ = nullptr;
    QTableWidget* grid6_ = nullptr;
    QTableWidget* grid7_ = nullptr;
    QRadioButton* fix_ = nullptr;
    QRadioButton* variabel_ = nullptr;
    QFrame* inputBar_ = nullptr;
    QLineEdit* betrag_ = nullptr;
    QComboBox* von_ = nullptr;
    QComboBox* bis_ = nullptr;
    QPushButton *kontenliste_, *ok_, *memo_, *drucken_, *hilfe_, *kontoblatt_, *zurueck_;
    QPushButton *vorjahr_, *budget_, *schaetzung_, *inputOk_, *abbrechen_, *rechner_;
};

} // namespace velmora::ui
