#pragma once
// Kontenplan_Form, the chart of accounts editor: the chart as a grid with
// the fields and options of the row being edited above it. The window only
// shows what the ChartEditor in src/chart decides; it holds widget wiring.
// Only declarations of the core types here: moc of Qt 6.4 cannot read the
// C++20 headers (<compare>) that the model uses.
#include "model/callers.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace velmora {
class ChartEditor;
struct ChartStep;
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class ChartGridModel;

class KontenplanForm : public QWidget {
    Q_OBJECT
public:
    // chartCaller PostingForm when the posting form opened the
    // editor for an account it did not find; "" for the main window.
    KontenplanForm(Session& session, Bookkeeping& books, ChartCaller chartCaller, QWidget* parent = nullptr);
    ~KontenplanForm() override;

    const ChartEditor& Editor() const { return *editor_; }

signals:
    // The chart is stored and the window is closing; toPostingForm when the
    // posting form is to have control back.
    void chartClosed(bool toPostingForm);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void SizeColumns();
    void Sync();
    void ApplyFocus(const ChartStep& step);
    void FlushFocusedField();
    void Act(const std::function<ChartStep()>& action);
    void ChooseRow(int row);
    void PressExit();
    void FieldEdited(QLineEdit* field, const QString& text);

    Session& session_;
    Bookkeeping& books_;
    std::unique_ptr<ChartEditor> editor_;
    ChartGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* kontoNr_ = nullptr;
    QLineEdit* kontoName_ = nullptr;
    std::array<QRadioButton*, 4> levels_{};
    std::array<QRadioButton*, 8> kinds_{};
    QButtonGroup* levelGroup_ = nullptr;
    QButtonGroup* kindGroup_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* entf_ = nullptr;
    QPushButton* loesch_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    bool syncing_ = false; // the window is being set from the editor: no user action
    bool busy_ = false;    // an action runs (its messages take the focus away)
    bool closed_ = false;
};

// Opens the editor on the open bookkeeping, modal over parent, maximised;
// the posting index is brought into account order first if postings
// changed. onClosed runs once the chart is stored and the window closes.
KontenplanForm* ShowChartEditor(Session& session, Bookkeeping& books, QWidget* parent, std::function<void()> onClosed,
                                ChartCaller chartCaller = ChartCaller::MainMenu);

} // namespace velmora::ui
