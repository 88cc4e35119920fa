// The calculator: its operations in exact decimals, rounding half away
// from zero (also below zero), the percent key, division by zero, and the
// amount it starts with and hands back.
#include "shell/calculator.h"
#include "support/books_session.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Desk pairs a test books session with a calculator built on that session's services, so the
// messages the calculator shows land in s.prompter for the tests to inspect.
struct Desk {
    test::BooksSession s;
    CalculatorState calc;
    // The calculator starts from the field text; with no argument the text is empty, which shows
    // "0." as the last test checks.
    explicit Desk(const std::string& field = "") : calc(s.session, field) {}
    // Keys as typed: digits, ".", the operators, "%" and "R".
    Desk& Type(const std::string& keys) {
        // Any character not listed above goes to Operator, so "+", "-", "*", "/" and "=" all take
        // that branch; "E" is CancelEntry, so in "9E4+1=" the 9 is dropped and 4+1 gives 5.
        for (char k : keys) {
            if (k >= '0' && k <= '9') calc.Digit(k);
            else if (k == '.') calc.DecimalPoint();
            else if (k == '%') calc.Percent();
            else if (k == 'R') calc.Round();
            else if (k == 'E') calc.CancelEntry();
            else calc.Operator(k);
        }
        // Returning the desk lets a test chain several Type calls on one calculator.
        return *this;
    }
};

// "12+30=50%" shows 21, half of the result 42; "0-1.235=R" rounds -1.235 to -1.24, away from zero
// as for +1.235; "10/3=" is cut to nine decimals.
TEST(Calculator, OperationsInExactDecimals) {
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"12+30=", "42"},           {"12+30=50%", "21"},      {"0.1+0.2=", "0.3"},
        {"10/4=", "2.5"},           {"10/3=", "3.333333333"}, {"2-5=", "-3"},
        {"1.5*1.5=", "2.25"},       {"1.234R", "1.23"},       {"1.236R", "1.24"},
        {"1.235R", "1.24"},         {"0-1.234=R", "-1.23"},   {"0-1.235=R", "-1.24"},
        {"0-1.236=R", "-1.24"},     {"7+3+5=", "15"},         {"9E4+1=", "5"},
        {"100000000*100000000=", "10000000000000000"},
    };
    for (const auto& c : cases) {
        // A fresh Desk per case keeps state from leaking between cases; the streamed keys name the
        // failing one.
        Desk d;
        d.Type(c.keys);
        EXPECT_EQ(d.calc.Display(), c.display) << c.keys;
    }
}

TEST(Calculator, DividingByZeroKeepsTheFirstOperand) {
    Desk d;
    d.Type("8/0=");
    ASSERT_EQ(d.s.prompter.shown.size(), 1u);
    EXPECT_EQ(d.s.prompter.Last().text, "Can't divide by zero");
    EXPECT_EQ(d.s.prompter.Last().title, "Calculator");
    EXPECT_EQ(d.calc.Display(), "8");
}

TEST(Calculator, TooLargeIsToldNotWrapped) {
    Desk d;
    d.Type("99999999999999*99999999999999=");
    EXPECT_TRUE(d.s.prompter.shown.empty());
    // 99999999999999 squared still fits and is shown exactly; multiplying once more is refused
    // with one message and the display keeps the last good result.
    EXPECT_EQ(d.calc.Display(), "9999999999999800000000000001");
    d.Type("*99999999999999=");
    ASSERT_EQ(d.s.prompter.shown.size(), 1u);
    EXPECT_EQ(d.s.prompter.Last().text, "Die Zahl ist zu gross.");
    EXPECT_EQ(d.calc.Display(), "9999999999999800000000000001");
}

TEST(Calculator, StartsWithTheFieldsAmountAndHandsItBack) {
    // "12,50" is read as 12.5, while "1,250.00" further down is read with the comma as grouping
    // and gives 1250.
    Desk d("12,50");
    EXPECT_EQ(d.calc.Display(), "12.5");
    EXPECT_EQ(d.calc.TakeOverNegative(), "-12.5");
    d.Type("*2=");
    EXPECT_EQ(d.calc.TakeOver(), "25");
    // Cancel returns to the amount the calculator opened with, even after "*2=" and a TakeOver.
    d.calc.Cancel();
    EXPECT_EQ(d.calc.Display(), "12.5"); // as when it was opened

    Desk grouped("1,250.00");
    EXPECT_EQ(grouped.calc.Display(), "1250");
    Desk unreadable("12abc");
    EXPECT_EQ(unreadable.calc.Display(), "0.");
    Desk empty;
    EXPECT_EQ(empty.calc.Display(), "0.");
    empty.Type("5");
    EXPECT_EQ(empty.calc.Display(), "5");
}

TEST(CalcNumber, ParsesAndPrintsTheShortestText) {
    EXPECT_EQ(CalcNumber::Parse("007.50")->Text(), "7.5");
    // Magnitudes below half the ninth decimal round to 0 with no sign; exactly half, as in the
    // next line, rounds up to 0.000000001.
    EXPECT_EQ(CalcNumber::Parse("-0.0000000004")->Text(), "0");
    EXPECT_EQ(CalcNumber::Parse("0.0000000005")->Text(), "0.000000001");
    EXPECT_FALSE(CalcNumber::Parse("1.2.3"));
    EXPECT_FALSE(CalcNumber::Parse("-"));
    EXPECT_FALSE(CalcNumber::Parse("1e5"));
}

} // namespace
} // namespace velmora
