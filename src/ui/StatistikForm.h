#pragma once
// The statistics window (StatistikForm): the choice of the statistics,
// the table the core computes for it, the chart beside the table, and on
// the right the averages panel or the list of liquidity accounts with its
// picker. Changes of the list are saved when the window closes.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QWidget>
#include <memory>

class QCheckBox;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTreeWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class ListingTableModel;

class StatistikForm : public QWidget {
    Q_OBJECT
public:
    StatistikForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);
    ~StatistikForm() override;

    QTableView* Grid() const { return grid1_; }
    QChartView* Chart() const { return chart_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void ChooseRevenueExpenditure();
    void ChooseLiquidity();
    void ShowStatistics();
    void FillLiquidityList();
    void OpenPicker();
    void ClosePicker();
    void AccountPicked(int index);
    void RemoveAccount();
    void SetButtons(bool picking);

    struct State;
    std::unique_ptr<State> state_;
    Session& session_;
    Bookkeeping& books_;
    bool closing_ = false;

    QGroupBox* frame1_ = nullptr;
    QRadioButton* aufwErtrOption_ = nullptr;
    QRadioButton* liquidOption_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QLabel* label2_ = nullptr;
    QTableView* grid1_ = nullptr;
    ListingTableModel* model_ = nullptr;
    QChartView* chart_ = nullptr;
    QLabel* label1_ = nullptr;
    QTreeWidget* list1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* durchschnittLabel_ = nullptr;
    QPushButton* ktoLoeschen_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QPushButton* kontenDefCtrl_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace velmora::ui
