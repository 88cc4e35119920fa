#pragma once
// The definition of the VAT pre-declaration's lines (UstVordeForm): the
// grid of lines, the option of what a line holds, the editor that opens
// for it, the line buttons and the revenue accounts linked to a tax line.
// The checks are the core's (StoreVatLine); the account list is reached
// through a hook.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class UstVordeForm : public QWidget {
    Q_OBJECT
public:
    UstVordeForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);

    // Kontenliste: the account list; the number comes back through TakeAccountNumber.
    void SetAccountListOpener(std::function<void()> open);
    void TakeAccountNumber(const std::string& number1252);
    QTableWidget* Grid() const { return grid1_; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void DrawLines();
    void SelectLine(int line);
    void CellClicked(int row, int column);
    void Choose(int edit);
    void OpenEditor();
    void PressOk();
    void CloseEditor();
    void UpdateLineButtons();
    void InsertLine();
    void RemoveLine();
    void EraseLine();
    int CurrentLine() const;
    QLineEdit* Editor() const;

    Session& session_;
    Bookkeeping& books_;
    std::function<void()> openAccountList_;
    int edit_ = 0; // VatLineEdit
    bool closing_ = false;

    QTableWidget* grid1_ = nullptr;
    QRadioButton* options_[6] = {}; // 1 description .. 5 revenue account
    QLineEdit* bezeichnung_ = nullptr;
    QLineEdit* summanden_ = nullptr;
    QLineEdit* differenz_ = nullptr;
    QLineEdit* ustKto_ = nullptr;
    QLabel* sumLabel_ = nullptr;
    QLabel* differenzLabel_ = nullptr;
    QListWidget* umsatzktoList_ = nullptr;
    QPushButton *kontenliste_, *nameUeber_, *einfAend_, *ok_, *abort_, *zeileEinf_, *zeileEntf_, *zeileLoesch_,
        *hilfe_, *abbrechen_;
};

} // namespace velmora::ui
