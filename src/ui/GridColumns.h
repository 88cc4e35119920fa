#pragma once
// The columns of a listing's grid: each as wide as what it shows needs,
// the room the window has beyond that going to one column (the text or
// name column, where descriptions would be cut), and a column the user
// dragged wider or narrower kept at the user's width until the window
// closes. Rows keep their fixed height; only widths move.
#include <QObject>
#include <vector>

class QTableView;
class QWidget;

namespace velmora::ui {

class GridColumns : public QObject {
public:
    explicit GridColumns(QTableView& grid);

    // `widths`: what each column needs; `spare`: the column that takes the
    // room left over, -1 for none. Columns the user sized keep their width
    // while the grid shows as many columns as before.
    void Lay(std::vector<int> widths, int spare);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    void UserSized(int column, int width);

    QTableView& grid_;
    QWidget* viewport_;
    std::vector<int> widths_;
    std::vector<bool> userSized_;
    int spare_ = -1;
    bool fitting_ = false;
};

} // namespace velmora::ui
