#pragma once
// AutoBuDef_Form: an automatic definition of the standard-posting table,
// from which the posting form derives a tax or cash-discount sub-posting:
// its kind, the rate as one states it, the basis, the own account, an
// additional text and the Ctrl hot key. The core turns the rate into the
// factor the row keeps (SaveAutomaticDefinition) and back when the row is
// opened again (LoadAutomaticDefinition).
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {
struct Bookkeeping;
struct Session;
enum class AutomaticKind;
}

namespace velmora::ui {

class HotKeyBox;

class AutoBuDefForm : public QDialog {
    Q_OBJECT
public:
    // The row (1..200) to define or change.
    AutoBuDefForm(Session& session, Bookkeeping& books, int row, QWidget* parent = nullptr);
    ~AutoBuDefForm() override;

    int Row() const { return row_; }
    // The account list beside the window, for the own account
    // (AccountListCaller AutomaticDefinition). Without it the button stays
    // disabled.
    void SetAccountListOpener(std::function<void()> open);
    void TakeAccountNumber(std::int32_t number);

private:
    void BuildWindow();
    void SetCaptions();
    void Load();
    void ChooseKind(AutomaticKind kind);
    bool AdditionalTextFits(const QString& text) const;
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    int row_;
    AutomaticKind kind_;
    bool loading_ = false; // the row's own texts are shown as they are
    std::function<void()> openAccountList_;

    QGroupBox* frame1_ = nullptr;
    std::array<QRadioButton*, 5> kinds_{}; // by AutomaticKind
    QCheckBox* stBasis_ = nullptr;
    QLabel* label3_ = nullptr; // StBasis's second line
    QCheckBox* skBasis_ = nullptr;
    QLabel* label2_ = nullptr; // the example of a user-defined tax
    QCheckBox* benutzerBasis_ = nullptr;
    QLabel* kontobezeichnung_ = nullptr;
    QLineEdit* kontonummer_ = nullptr;
    QLabel* satzbezeichnung_ = nullptr;
    QLineEdit* prozentsatz_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* textZusatz_ = nullptr;
    QLabel* taste_ = nullptr;
    HotKeyBox* hotKey_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* kontenliste_ = nullptr;
};

} // namespace velmora::ui
