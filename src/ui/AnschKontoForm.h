#pragma once
// The account sheet's selection dialog (Ansch_Konto_Form): the account and
// one of the five selections. OK opens the sheet (Kontoblatt); closing the
// sheet brings the dialog back; Abort returns to the window that opened it.
// The window only shows what the SheetSelectionDialog in the core decides.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "model/report_key.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;

namespace velmora {
struct Bookkeeping;
struct Session;
struct SheetSelection;
class SheetSelectionDialog;
class StaleViews;
}

namespace velmora::ui {

class Kontoblatt;

class AnschKontoForm : public QDialog {
    Q_OBJECT
public:
    // In print and export mode the printout and export windows connect to
    // outputChosen and read Chosen().
    AnschKontoForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View,
                   QWidget* parent = nullptr);
    ~AnschKontoForm() override;

    // Where the sheet goes: a maximized sub-window of the main window's
    // workspace, or a window of its own when there is none.
    void SetWorkspace(QMdiArea* workspace) { workspace_ = workspace; }
    // Get_Kontenliste: the account list, told that this dialog asked
    // (AccountListCaller SheetSelection); it hands the chosen number back through
    // TakeAccountNumber. Without it the button stays disabled.
    void SetAccountListOpener(std::function<void()> open);
    void TakeAccountNumber(const std::string& number1252);

    Kontoblatt* Sheet() const;
    // The selection OK last passed.
    const SheetSelection& Chosen() const;
    EvaluationMode Mode() const { return mode_; }

signals:
    // A sheet opened for viewing: connect its hooks (posting form, memo, search, print).
    void sheetOpened(velmora::ui::Kontoblatt* sheet);
    // Abort: the window in ReturnView gets the focus back.
    void aborted();
    // OK passed in print or export mode: the printout or export follows.
    void outputChosen();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void ShowState();
    void PressOk();
    void PressAbort();
    void OpenSheet();

    Session& session_;
    Bookkeeping& books_;
    StaleViews& views_;
    std::unique_ptr<SheetSelectionDialog> dialog_;
    QMdiArea* workspace_ = nullptr;
    QPointer<Kontoblatt> sheet_;
    std::function<void()> openAccountList_;
    bool filling_ = false;

    QLabel* label1_ = nullptr;
    QLineEdit* kontoNr_ = nullptr;
    QLabel* kontoname_ = nullptr;
    QPushButton* kontenliste_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abort_ = nullptr;
    QRadioButton* ganzesBlatt_ = nullptr;
    QRadioButton* monat_ = nullptr;
    QComboBox* monatsliste_ = nullptr;
    QRadioButton* periode_ = nullptr;
    QLabel* vonLabel_ = nullptr;
    QLineEdit* vonDatum_ = nullptr;
    QLabel* bisLabel_ = nullptr;
    QLineEdit* bisDatum_ = nullptr;
    QCheckBox* opBox_ = nullptr;
    QRadioButton* stand_ = nullptr;
    std::string sheetCaption_;
    EvaluationMode mode_ = EvaluationMode::View;
    // The selection that OK chose, for the sheet.
    struct ChosenSelection;
    std::unique_ptr<ChosenSelection> chosen_;
};

// The selection dialog over `parent` (the main window), the sheet in
// `workspace`. The window that opens it has set where a posting made from
// the sheet returns (PostingOrigin).
AnschKontoForm* ShowAccountSheetSelection(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                                          QMdiArea* workspace, EvaluationMode mode = EvaluationMode::View);

} // namespace velmora::ui
