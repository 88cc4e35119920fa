#pragma once
// The five fields of a posting as the windows that define one take them
// (a standard posting, a periodic posting): date, amount, account,
// counter-account and text with the characters each allows, the names of
// the two accounts under their numbers, Enter from one field to the next,
// and the account list for the account field that has the focus.
// Only declarations of the core types here (the windows' headers include it).
#include <QObject>
#include <array>
#include <initializer_list>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class DefinitionFields : public QObject {
public:
    enum Field { DateField, AmountField, AccountField, CounterAccountField, TextField, FieldCount };
    using Texts = std::array<std::string, FieldCount>;

    // The fields on `window` by the posting form's names (Datum, Betrag,
    // Kto, Gkto, Buchungstext; Label8 and Label9 for the names), laid out
    // by the window.
    DefinitionFields(Session& session, Bookkeeping& books, QWidget* window);

    QLineEdit* At(Field field) const { return fields_[static_cast<std::size_t>(field)]; }
    QLabel* AccountName() const { return label8_; }
    QLabel* CounterAccountName() const { return label9_; }

    // The texts shown, the names of the accounts with them.
    void SetTexts(const Texts& texts);
    Texts Typed() const;
    // The focus into the field, its text selected to be typed over.
    void FocusOn(Field field) const;

    // Another control of the window (a hot key, an interval): taking the
    // focus, it leaves no account field to fill from the list.
    void Watch(QWidget* control);
    // Told which field (FieldCount: a watched control) got the focus.
    void SetFocusHook(std::function<void(int field)> hook) { focusHook_ = std::move(hook); }
    // The window's button that opens the account list: enabled only while
    // an account field has the focus and an opener is set.
    void AttachAccountListButton(QPushButton* kontenliste);
    void SetAccountListOpener(std::function<void()> open);
    // The number picked in the account list, for the account field that
    // had the focus last; the focus goes on along the Enter chain.
    void TakeAccountNumber(std::int32_t number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAccountName(Field field);
    void EnterFrom(Field field);
    void Focused(int field);

    Session& session_;
    Bookkeeping& books_;
    QWidget* window_;
    QPushButton* kontenliste_ = nullptr;
    std::array<QLineEdit*, FieldCount> fields_{};
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    Field accountTarget_ = AccountField;
    std::function<void()> openAccountList_;
    std::function<void(int)> focusHook_;
};

// The buttons of every definition window: OK, Abbrechen, the account list
// and the calculator (disabled until the calculator is there).
struct DefinitionButtons {
    QPushButton* Ok;
    QPushButton* Abbrechen;
    QPushButton* Kontenliste;
    QPushButton* Rechner;
};
DefinitionButtons MakeDefinitionButtons(QWidget* window);
// The fields over a row of buttons, `left` and, after a gap, `right`; the
// window as large as they need.
void LayOutDefinitionWindow(QWidget& window, QLayout* fields, std::initializer_list<QPushButton*> left,
                            std::initializer_list<QPushButton*> right);

} // namespace velmora::ui
