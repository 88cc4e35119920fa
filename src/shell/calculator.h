#pragma once
// The calculator window without its widgets: a four-function calculator
// that reckons in exact decimals (no binary fractions: 0.1 + 0.2 is 0.3),
// rounds as a bookkeeper does (half away from zero, on the decimal digits)
// and hands its result to the amount field it was opened from.
#include "model/session.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

inline constexpr Text3 kCalculatorCaption{"Taschenrechner", "Calculator", "Calculatrice"};

// A decimal number of at most nine decimals, kept as a count of
// thousand-millionths; operations that leave the range are refused.
class CalcNumber {
public:
    static constexpr int kDecimals = 9;
    CalcNumber() = default;
    // Digits with an optional sign and one decimal point; more than nine
    // decimals are rounded. Nothing for any other text.
    static std::optional<CalcNumber> Parse(const std::string& text);
    // An amount of the books (ten-thousandths) exactly.
    static CalcNumber OfAmount(std::int64_t ticks) { return CalcNumber(static_cast<__int128>(ticks) * 100000); }

    // The shortest text that reads back to the value ("42", "12.5", "-0.25").
    std::string Text() const;
    bool IsZero() const { return units_ == 0; }
    CalcNumber Negated() const { return CalcNumber(-units_); }

    std::optional<CalcNumber> Plus(const CalcNumber& o) const;
    std::optional<CalcNumber> Minus(const CalcNumber& o) const;
    std::optional<CalcNumber> Times(const CalcNumber& o) const;
    std::optional<CalcNumber> DividedBy(const CalcNumber& o) const; // nothing for 0 too
    // Rounded to `decimals` places, a half away from zero.
    CalcNumber Rounded(int decimals) const;

private:
    explicit CalcNumber(__int128 units) : units_(units) {}
    __int128 units_ = 0;
};

enum class CalcInput { None, Nums, Ops, Ce };

class CalculatorState {
public:
    // Opened from an amount field: its amount as the user's settings read
    // it starts the display; an empty or unreadable field starts with "0.".
    CalculatorState(Session& session, const std::string& fieldAmount);

    const std::string& Display() const { return display_; }

    void Digit(char digit);
    void DecimalPoint();
    // "+", "-", "*", "/" or "=".
    void Operator(char op);
    void Percent();
    void Round();
    void Cancel();
    void CancelEntry();
    // What goes back into the amount field: the display, or its negation.
    std::string TakeOver() const;
    std::string TakeOverNegative() const;

private:
    void Start();
    CalcNumber Shown() const;
    void Show(const CalcNumber& n) { display_ = n.Text(); }
    void TooLarge();

    Session& session_;
    std::string fieldAmount_;
    std::string display_ = "0.";
    CalcNumber op1_, op2_;
    bool decimalFlag_ = false;
    int numOps_ = 0;
    CalcInput lastInput_ = CalcInput::None;
    char opFlag_ = ' ';
};

} // namespace velmora
