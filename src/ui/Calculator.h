#pragma once
// The calculator window (Calculator): from the main window it only
// reckons; from an amount field it starts with the field's amount and hands
// its result back, as it stands or with the sign reversed.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QDialog>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {
class CalculatorState;
struct Session;
} // namespace velmora

namespace velmora::ui {

class Calculator : public QDialog {
    Q_OBJECT
public:
    // fieldAmount: the amount field's text; fromField: whether there is a
    // field to hand the result to (else the take-over buttons are off).
    Calculator(Session& session, const std::string& fieldAmount, bool fromField, QWidget* parent = nullptr);
    ~Calculator() override;

    // What the take-over buttons handed back (after exec()), in the books'
    // characters: a plain number with a point.
    const std::optional<std::string>& Result() const { return result_; }
    QString Readout() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* Key(const QString& name, const QString& caption, const std::function<void()>& action);
    void Sync();

    Session& session_;
    std::unique_ptr<CalculatorState> state_;
    QLabel* readout_ = nullptr;
    QPushButton* takeOver_ = nullptr;
    QPushButton* negTakeOver_ = nullptr;
    std::optional<std::string> result_;
};

// Opens the calculator on an amount field's text; the text to put into the
// field, or nothing when the user quit.
std::optional<std::string> CalculateForField(Session& session, const std::string& fieldAmount, QWidget* parent);

// The window's calculator button for its amount field: the result taken
// over goes into the field as if typed, and the focus returns to it.
void AttachCalculator(Session& session, QPushButton& button, QLineEdit& amountField);

} // namespace velmora::ui
