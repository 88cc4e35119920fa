#pragma once
// PeribuDef_Form: one periodic posting, the posting's fields (its first
// date without a year, amount, accounts, text) and the interval at which
// it recurs. OK checks it as a posting and stores it through the core
// (SavePeriodicDefinition); a refused field gets the focus back.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include <QDialog>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class DefinitionFields;

class PeribuDefForm : public QDialog {
    Q_OBJECT
public:
    // The slot (1..200) to define (editMode false: its occurrences start
    // anew) or to change (editMode true: those dealt with stay so).
    PeribuDefForm(Session& session, Bookkeeping& books, int slot, bool editMode, QWidget* parent = nullptr);

    int Slot() const { return slot_; }
    // The account list beside the window for the account field that had
    // the focus last (AccountListCaller PeriodicDefinition). Without it
    // the button stays disabled.
    void SetAccountListOpener(std::function<void()> open);
    void TakeAccountNumber(std::int32_t number);

private:
    void BuildWindow();
    void SetCaptions();
    void Load();
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    int slot_;
    bool editMode_;
    DefinitionFields* fields_ = nullptr;
    QComboBox* interval_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* kontenliste_ = nullptr;
    QPushButton* rechner_ = nullptr;
};

} // namespace velmora::ui
