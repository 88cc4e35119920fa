#include "model/number_scan.h"

namespace velmora {
namespace {

// Blanks that amount entry passes over anywhere inside a number, so that
// "1 000,50" typed with a space between the thousands still reads in full.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }


// Exponents beyond this are far outside any amount; capping keeps the
// arithmetic below free of overflow however long the typed exponent is.
constexpr std::int64_t kExponentCap = 1'000'000;

std::size_t SkipBlanks(std::string_view t, std::size_t i) {
    while (i < t.size() && IsBlank(t[i])) ++i;
    return i;
}

} // namespace

ScannedNumber ScanNumber(std::string_view t) {
    ScannedNumber n;
    std::size_t i = SkipBlanks(t, 0);
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        n.negative = t[i] == '-';
        ++i;
    }
    bool seenPoint = false;
    std::int64_t fractionDigits = 0;
    for (i = SkipBlanks(t, i); i < t.size(); i = SkipBlanks(t, i + 1)) {
        if (IsDigit(t[i])) {
            n.digits.push_back(t[i]);
            if (seenPoint) ++fractionDigits;
        } else if (t[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // An "E" only belongs to the number when digits follow it; otherwise
    // "1.5e" is simply 1.5 followed by text.
    std::int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = SkipBlanks(t, i + 1);
        bool expNegative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            expNegative = t[j] == '-';
            j = SkipBlanks(t, j + 1);
        }
        if (j < t.size() && IsDigit(t[j])) {
            for (; j < t.size() && IsDigit(t[j]); j = SkipBlanks(t, j + 1)) {
                if (exponent < kExponentCap) exponent = exponent * 10 + (t[j] - '0');
            }
            if (expNegative) exponent = -exponent;
        }
    }
    n.exponent = exponent - fractionDigits;
    return n;
}


} // namespace velmora
