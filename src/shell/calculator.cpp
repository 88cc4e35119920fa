/*
 * Decimal numbers for a calculator, held as 128-bit counts of 10^-9 units, and the key-by-key
 * state of the calculator window. CalcNumber parses text into units and writes it back, and
 * returns nullopt from its arithmetic when a result overflows. CalculatorState keeps the display
 * text, two operands, the pending operator and a count of operands entered. Each operator key runs
 * the pending operator once a second operand is there, so chained input such as 2 + 3 * works left
 * to right.
 */
#include "shell/calculator.h"

#include "model/amount_entry.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr __int128 kScale = 1000000000; // 10^9
// A display holds at most this many digits: the sums stay far inside the
// 128-bit range of their products.
constexpr std::size_t kMaxDigits = 15;

// The message has always been English in every language.
constexpr const char* kDivideByZero = "Can't divide by zero";
constexpr const char* kCalculatorTitle = "Calculator";
constexpr Text3 kTooLarge{"Die Zahl ist zu gross.", "The number is too large.", "Le nombre est trop grand."};

__int128 Abs(__int128 v) { return v < 0 ? -v : v; }

// q rounded to a whole number, a half away from zero, for q = n / d.
__int128 RoundedQuotient(__int128 n, __int128 d) {
    const bool negative = (n < 0) != (d < 0);
    __int128 an = Abs(n), ad = Abs(d);
    __int128 q = an / ad;
    if ((an % ad) * 2 >= ad) ++q;
    return negative ? -q : q;
}

} // namespace

std::optional<CalcNumber> CalcNumber::Parse(const std::string& text) {
    std::size_t i = 0;
    // Only a leading minus is allowed. "-" or "." alone has no digits and gives nullopt.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    __int128 whole = 0, fraction = 0, fractionScale = 1;
    bool point = false, digits = false;
    int decimals = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A second point falls through to the digit test and makes the text invalid.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits = true;
        if (!point) {
            // Whole digits are checked for overflow; fraction digits past kDecimals + 1 are read
            // but ignored.
            if (__builtin_mul_overflow(whole, 10, &whole) || __builtin_add_overflow(whole, c - '0', &whole))
                return std::nullopt;
        } else if (decimals < kDecimals + 1) {
            fraction = fraction * 10 + (c - '0');
            fractionScale *= 10;
            ++decimals;
        }
    }
    if (!digits) return std::nullopt;
    // Ten decimals read: the tenth rounds the ninth.
    __int128 units = 0;
    // "1.5": whole 1, fraction 5 over scale 10, giving 10^9 + 5*10^9/10 = 1,500,000,000 units.
    if (__builtin_mul_overflow(whole, kScale, &units) ||
        __builtin_add_overflow(units, RoundedQuotient(fraction * kScale, fractionScale), &units))
        return std::nullopt;
    return CalcNumber(negative ? -units : units);
}

std::string CalcNumber::Text() const {
    __int128 a = Abs(units_);
    std::string whole;
    // Digits are built from the least significant end; the do-while yields "0" for a zero whole
    // part.
    __int128 w = a / kScale;
    do {
        whole.insert(whole.begin(), static_cast<char>('0' + static_cast<int>(w % 10)));
        w /= 10;
    } while (w > 0);
    std::string fraction(kDecimals, '0');
    __int128 f = a % kScale;
    for (int k = kDecimals - 1; k >= 0; --k, f /= 10) fraction[static_cast<std::size_t>(k)] = static_cast<char>('0' + static_cast<int>(f % 10));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // The sign comes from units_, so half a unit below zero prints "-0.5".
    return std::string(units_ < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::optional<CalcNumber> CalcNumber::Plus(const CalcNumber& o) const {
    __int128 r = 0;
    if (__builtin_add_overflow(units_, o.units_, &r)) return std::nullopt;
    return CalcNumber(r);
}

std::optional<CalcNumber> CalcNumber::Minus(const CalcNumber& o) const { return Plus(o.Negated()); }

// The whole units and the decimals are multiplied apart, so that the
// product needs no more room than its result.
std::optional<CalcNumber> CalcNumber::Times(const CalcNumber& o) const {
    // 2.5 * 3: whole 2 and decimals 0.5*10^9, so 2*3*10^9 + (0.5*10^9*3*10^9)/10^9 = 7.5*10^9
    // units. Truncating division keeps whole and decimals the same sign for negative numbers.
    const __int128 whole = units_ / kScale, decimals = units_ % kScale;
    __int128 wholePart = 0, decimalPart = 0, sum = 0;
    if (__builtin_mul_overflow(whole, o.units_, &wholePart) || __builtin_mul_overflow(decimals, o.units_, &decimalPart) ||
        __builtin_add_overflow(wholePart, RoundedQuotient(decimalPart, kScale), &sum))
        return std::nullopt;
    return CalcNumber(sum);
}

std::optional<CalcNumber> CalcNumber::DividedBy(const CalcNumber& o) const {
    __int128 scaled = 0;
    // A zero divisor gives nullopt. The dividend is scaled by 10^9 first so the quotient stays in
    // units: 1/3 gives 10^18/(3*10^9), rounded to 333,333,333 units.
    if (o.units_ == 0 || __builtin_mul_overflow(units_, kScale, &scaled)) return std::nullopt;
    return CalcNumber(RoundedQuotient(scaled, o.units_));
}

CalcNumber CalcNumber::Rounded(int decimals) const {
    __int128 step = 1;
    // step is 10^(kDecimals - decimals), so Rounded(2) rounds to two decimals, a half away from
    // zero.
    for (int k = decimals; k < kDecimals; ++k) step *= 10;
    return CalcNumber(RoundedQuotient(units_, step) * step);
}

CalculatorState::CalculatorState(Session& session, const std::string& fieldAmount)
    : session_(session), fieldAmount_(fieldAmount) {
    Start();
}

// The state of a fresh window: the field's amount, as the user's settings
// read it, on display.
void CalculatorState::Start() {
    // display_ is not reset here, so a blank or unreadable field leaves the display as it was;
    // Cancel sets it first.
    decimalFlag_ = false;
    numOps_ = 0;
    lastInput_ = CalcInput::None;
    opFlag_ = ' ';
    if (fieldAmount_.find_first_not_of(' ') == std::string::npos) return;
    // Read with the user's number settings; unreadable text leaves the display untouched.
    const std::optional<Currency> amount = ReadAmount(fieldAmount_, session_.Numbers);
    if (!amount) return;
    Show(CalcNumber::OfAmount(amount->Ticks()));
    // Marked as typed digits, so a digit key now extends the shown amount rather than replacing
    // it.
    lastInput_ = CalcInput::Nums;
}

// A display that does not parse counts as zero.
CalcNumber CalculatorState::Shown() const { return CalcNumber::Parse(display_).value_or(CalcNumber()); }

void CalculatorState::TooLarge() {
    session_.prompter.Show({session_.Text(kTooLarge), kCalculatorTitle, MessageIcon::Exclamation, MessageButtons::Ok});
}

void CalculatorState::Digit(char digit) {
    // The first digit after an operator, CE or a fresh start with no amount begins a new number.
    if (lastInput_ != CalcInput::Nums) {
        display_.clear();
        decimalFlag_ = false;
    }
    // Only digits count toward kMaxDigits; digits beyond it are dropped without a message.
    const auto count = std::count_if(display_.begin(), display_.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (static_cast<std::size_t>(count) < kMaxDigits) display_ += digit;
    lastInput_ = CalcInput::Nums;
}

void CalculatorState::DecimalPoint() {
    // A point after an operator starts "0."; a second point in one number is ignored.
    if (lastInput_ != CalcInput::Nums)
        display_ = "0.";
    else if (display_.find('.') == std::string::npos)
        display_ += '.';
    decimalFlag_ = true;
    lastInput_ = CalcInput::Nums;
}

void CalculatorState::Operator(char op) {
    // Two operator keys in a row count one operand, and the second key only replaces the pending
    // operator.
    if (lastInput_ == CalcInput::Nums) ++numOps_;
    // The first operand is stored. The second runs the pending operator, the result becomes op1
    // and the count goes back to 1, so 2 + 3 * shows 5 and waits.
    if (numOps_ == 1) {
        op1_ = Shown();
    } else if (numOps_ == 2) {
        op2_ = Shown();
        std::optional<CalcNumber> result = op1_;
        switch (opFlag_) {
        case '+': result = op1_.Plus(op2_); break;
        case '-': result = op1_.Minus(op2_); break;
        case '*': result = op1_.Times(op2_); break;
        case '/':
            // The message is shown and result stays op1, so the display shows the first operand
            // again.
            if (op2_.IsZero()) {
                session_.prompter.Show({kDivideByZero, kCalculatorTitle, MessageIcon::Exclamation, MessageButtons::Ok});
                break;
            }
            result = op1_.DividedBy(op2_);
            break;
        // With "=" pending, the newly typed number replaces op1.
        case '=': result = op2_; break;
        default: break;
        }
        // On overflow op1 is kept and the too-large message shown.
        if (result)
            op1_ = *result;
        else
            TooLarge();
        Show(op1_);
        numOps_ = 1;
    }
    lastInput_ = CalcInput::Ops;
    opFlag_ = op;
}

void CalculatorState::Percent() {
    // op1 times the display over 100: op1 200 with 15 shown gives 30. Parse("100") always yields a
    // value.
    const std::optional<CalcNumber> product = op1_.Times(Shown());
    const std::optional<CalcNumber> percent = product ? product->DividedBy(*CalcNumber::Parse("100")) : std::nullopt;
    if (percent)
        Show(*percent);
    else
        TooLarge();
}

void CalculatorState::Round() { Show(Shown().Rounded(2)); }

// As a fresh window: the field's amount again, when it had one.
void CalculatorState::Cancel() {
    // Set before Start because Start leaves the display unchanged when the field is blank or
    // unreadable.
    display_ = "0.";
    Start();
}

// Only the entry is cleared. op1, the count and the pending operator stay, so the pending
// calculation goes on with the next number.
void CalculatorState::CancelEntry() {
    display_ = "0.";
    decimalFlag_ = false;
    lastInput_ = CalcInput::Ce;
}

// The shown number as CalcNumber text, without trailing zeros.
std::string CalculatorState::TakeOver() const { return Shown().Text(); }
std::string CalculatorState::TakeOverNegative() const { return Shown().Negated().Text(); }

} // namespace velmora
