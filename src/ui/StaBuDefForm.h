#pragma once
// StaBuDef_Form: one standard posting of the standard-posting table, the
// fields the posting form fills when it is called up (date, amount,
// account, counter-account, text) and its Ctrl hot key. OK stores it
// through the core (SaveStandardPosting), which puts it into normal form;
// the date and the accounts are checked only when the posting is entered.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class DefinitionFields;
class HotKeyBox;

class StaBuDefForm : public QDialog {
    Q_OBJECT
public:
    // The row (1..200) to define or change; the window shows what it holds.
    StaBuDefForm(Session& session, Bookkeeping& books, int row, QWidget* parent = nullptr);

    int Row() const { return row_; }
    // The account list beside the window for the account field that had
    // the focus last (AccountListCaller StandardDefinition). Without it the
    // button stays disabled.
    void SetAccountListOpener(std::function<void()> open);
    // The number picked in the account list, for that field.
    void TakeAccountNumber(std::int32_t number);

private:
    void BuildWindow();
    void SetCaptions();
    void Load();
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    int row_;
    DefinitionFields* fields_ = nullptr;
    HotKeyBox* hotKey_ = nullptr;
    QLabel* label1_ = nullptr; // the date's format
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QPushButton* kontenliste_ = nullptr;
    QPushButton* rechner_ = nullptr;
};

} // namespace velmora::ui
