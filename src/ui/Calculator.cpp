/*
 * Builds the calculator window over a CalculatorState that holds the figures. Every keypad button
 * runs one CalculatorState call and then refreshes the readout from Display(). Typed keys are
 * mapped to the same buttons by object name and clicked, so mouse and keyboard take one path. The
 * two take-over buttons store the state's result and accept. CalculateForField runs the window
 * modally and returns that result, and AttachCalculator wires an amount field's button to it.
 */
#include "ui/Calculator.h"

#include "shell/calculator.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <functional>

namespace velmora::ui {
namespace {

constexpr Text3 kResult{"Resultat:", "Result:", "Resultat:"};
constexpr Text3 kTakeOver{"&uebernehmen", "take over", "&transfert"};
constexpr Text3 kRound{"&runden", "round", "&arrondir"};
constexpr Text3 kNegTakeOver{"&negativ \xFC" "bernehmen", "take over negative", "transfert au signe &inverse"};
constexpr Text3 kQuit{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kHelp{"Hilfe", "Help", "Aide"};
constexpr long kCalculatorHelpTopic = 0;
// These are the operator keys in order. Index o names the button Operator<o>, so Operator4 is '='.
constexpr const char* kOperators = "/+*-=";

} // namespace

Calculator::Calculator(Session& session, const std::string& fieldAmount, bool fromField, QWidget* parent)
    : QDialog(parent), session_(session), state_(std::make_unique<CalculatorState>(session, fieldAmount)) {
    const UiLanguage lang = session.Language;
    setObjectName("Calculator");
    setWindowTitle(ToQt(Pick(lang, kCalculatorCaption)));
    HelpDesk::SetHelpTopic(*this, kCalculatorHelpTopic);

    auto* label = new QLabel(ToQt(Pick(lang, kResult)), this);
    label->setObjectName("Label1");
    readout_ = new QLabel(this);
    readout_->setObjectName("Readout");
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The readout is wide enough for a sign, fifteen digits and two decimals, plus room for the
    // frame.
    readout_->setMinimumWidth(readout_->fontMetrics().horizontalAdvance(QStringLiteral("-000000000000000.00")) + 12);
    QFont big = readout_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    readout_->setFont(big);

    auto* pad = new QGridLayout;
    // The keypad as on a desk calculator: 7 8 9 at the top, 0 and the point below.
    constexpr int kDigitPlace[10][2] = {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
    for (int d = 0; d <= 9; ++d)
        pad->addWidget(Key(QStringLiteral("Number%1").arg(d), QString::number(d), [this, d] {
                           state_->Digit(static_cast<char>('0' + d));
                       }),
                       kDigitPlace[d][0], kDigitPlace[d][1]);
    pad->addWidget(Key("Decimal", ".", [this] { state_->DecimalPoint(); }), 3, 1);
    pad->addWidget(Key("Percent", "%", [this] { state_->Percent(); }), 3, 2);
    // Operators 0 to 3 ('/', '+', '*', '-') go in column 3, rows 0 to 3. '=' has row 4 in this
    // table and is placed at row 3 column 4, beside '-'.
    constexpr int kOperatorRow[5] = {0, 1, 2, 3, 4};
    for (int o = 0; o < 5; ++o) {
        const char op = kOperators[o];
        pad->addWidget(Key(QStringLiteral("Operator%1").arg(o), QString(QChar(op)), [this, op] { state_->Operator(op); }),
                       kOperatorRow[o] < 4 ? kOperatorRow[o] : 3, kOperatorRow[o] < 4 ? 3 : 4);
    }
    pad->addWidget(Key("Cancel", "C", [this] { state_->Cancel(); }), 0, 4);
    pad->addWidget(Key("CancelEntry", "E", [this] { state_->CancelEntry(); }), 1, 4);
    pad->addWidget(Key("Runden", ToQt(Pick(lang, kRound)), [this] { state_->Round(); }), 2, 4);

    // result_ is set before accept, so Result() holds it when exec returns; quitting leaves it
    // empty.
    takeOver_ = Key("TakeOver", ToQt(Pick(lang, kTakeOver)), [this] {
        result_ = state_->TakeOver();
        accept();
    });
    negTakeOver_ = Key("NegTakeOver", ToQt(Pick(lang, kNegTakeOver)), [this] {
        result_ = state_->TakeOverNegative();
        accept();
    });
    // Without a field to hand the result to, both take-over buttons are off. The letters U and N
    // then do nothing, since click skips disabled buttons.
    takeOver_->setEnabled(fromField);
    negTakeOver_->setEnabled(fromField);
    QPushButton* quit = Key("Quit", ToQt(Pick(lang, kQuit)), [this] { reject(); });
    QPushButton* help = Key("Hilfe", ToQt(Pick(lang, kHelp)), [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(this, &f1);
    });
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {takeOver_, negTakeOver_, quit, help}) actions->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(label);
    layout->addWidget(readout_);
    layout->addLayout(pad);
    layout->addLayout(actions);
    Sync();
}

Calculator::~Calculator() = default;

// Every button leaves the keyboard to the window, so that typed keys
// always reach the calculator.
QPushButton* Calculator::Key(const QString& name, const QString& caption, const std::function<void()>& action) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action] {
        action();
        Sync();
    });
    return button;
}

void Calculator::Sync() { readout_->setText(ToQt(state_->Display())); }

QString Calculator::Readout() const { return readout_->text(); }

void Calculator::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const QChar c = text.size() == 1 ? text[0] : QChar();
    // Clicking the named button runs its action and Sync exactly as a mouse click does.
    auto click = [this](const char* name) {
        if (auto* b = findChild<QPushButton*>(name); b != nullptr && b->isEnabled()) b->click();
    };
    if (c.isDigit()) {
        click(QStringLiteral("Number%1").arg(c).toLatin1().constData());
    } else if (const char* op = c.isNull() ? nullptr : std::strchr(kOperators, c.toLatin1()); op != nullptr && *op) {
        click(QStringLiteral("Operator%1").arg(op - kOperators).toLatin1().constData());
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click("Operator4"); // Enter is "=", as on every calculator
    } else if (c == ',' || c == '.') {
        click("Decimal");
    } else if (c == '%') {
        click("Percent");
    } else {
        // Letters are matched case-insensitively. Any other key goes to QDialog, which handles
        // Escape as reject.
        static const std::pair<char, const char*> kLetters[] = {{'C', "Cancel"},  {'E', "CancelEntry"}, {'R', "Runden"},
                                                                {'U', "TakeOver"}, {'N', "NegTakeOver"}, {'A', "Quit"}};
        for (const auto& [letter, name] : kLetters)
            if (c.toUpper() == QChar(letter)) {
                click(name);
                return;
            }
        QDialog::keyPressEvent(event);
    }
}

std::optional<std::string> CalculateForField(Session& session, const std::string& fieldAmount, QWidget* parent) {
    // fromField is true here, so the take-over buttons are on. The result is read after exec,
    // before the window is destroyed at the end of this function.
    Calculator calculator(session, fieldAmount, true, parent);
    calculator.exec();
    return calculator.Result();
}

void AttachCalculator(Session& session, QPushButton& button, QLineEdit& amountField) {
    button.setEnabled(true);
    // The connection's context is the field, so the connection ends when the field is destroyed.
    // The session must outlive the field.
    QObject::connect(&button, &QPushButton::clicked, &amountField, [&session, &amountField] {
        const std::optional<std::string> typed = FromQt(amountField.text());
        // If FromQt cannot convert the field's text, the calculator starts from an empty string.
        const std::optional<std::string> result =
            CalculateForField(session, typed.value_or(std::string()), amountField.window());
        if (result) {
            amountField.setText(ToQt(*result));
            // Whoever follows the field's typing learns of it.
            emit amountField.textEdited(amountField.text());
        }
        // The focus returns to the field whether or not a result was taken over.
        amountField.setFocus(Qt::OtherFocusReason);
    });
}

} // namespace velmora::ui
