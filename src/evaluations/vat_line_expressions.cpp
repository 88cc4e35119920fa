/*
 * Reads and rewrites the expression lines of the VAT definition: a text is an expression when,
 * after leading blanks, it starts with "@Sum " or "@Diff " followed by signed line numbers.
 * VatLineKindOf classifies a text, VatTermsOf turns its terms into signed line references, and
 * NormaliseVatTerms cleans what the user typed before it is stored. Inserting, removing or erasing
 * a line changes the three line arrays and then passes every line's text through
 * RenumberedVatExpression, so references keep pointing at the same lines.
 */
#include "evaluations/vat_line_expressions.h"

#include <cctype>

namespace velmora {
namespace {

constexpr Text3 kErrorTitle{"Fehler!", "Error!", "Erreur!"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only spaces count as blanks; a text made only of spaces gives an empty view.
std::string_view LeadingBlanksSkipped(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The part after the word: "+1+2" of "          @Sum +1+2".
std::string_view TermsPart(std::string_view text) {
    const std::string_view trimmed = LeadingBlanksSkipped(text);
    for (std::string_view word : {std::string_view("@Sum "), std::string_view("@Diff ")})
        if (trimmed.substr(0, word.size()) == word) return trimmed.substr(word.size());
    return {};
}

// Reads the digits at `at` as a line number; nothing when it does not fit.
std::optional<int> NumberAt(std::string_view text, std::size_t& at) {
    long long value = 0;
    bool fits = true;
    // at always ends past the whole run of digits, so the caller's scan resumes after the number
    // even when the number is rejected.
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        if (!fits) continue; // the rest of the digits belong to the same number
        value = value * 10 + (text[at] - '0');
        // The cap at 1000000 keeps value from overflowing on long runs of digits; such a number is
        // then reported as not fitting.
        if (value > 1000000) fits = false;
    }
    if (!fits) return std::nullopt;
    return static_cast<int>(value);
}

void Refuse(Session& session, const Text3& text) {
    session.prompter.Show({session.Text(text), session.Text(kErrorTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}

} // namespace

VatLineKind VatLineKindOf(std::string_view text) {
    const std::string_view trimmed = LeadingBlanksSkipped(text);
    // The trailing space is part of the test, so "@Sum1+2" or "@Summe" stays a description.
    if (trimmed.substr(0, 5) == "@Sum ") return VatLineKind::Sum;
    if (trimmed.substr(0, 6) == "@Diff ") return VatLineKind::Difference;
    return VatLineKind::Text;
}

std::vector<VatTerm> VatTermsOf(std::string_view text, int lineCount) {
    std::vector<VatTerm> terms;
    if (VatLineKindOf(text) == VatLineKind::Text) return terms;
    const std::string_view part = TermsPart(text);
    int sign = 1;
    // Example: "@Sum 1-2+9" with lineCount 5 gives +1 and -2, and 9 is dropped without a message.
    // The last sign before a number applies and each number resets the sign to plus, so "-+3"
    // counts as +3 and "4 5" as +4 and +5.
    for (std::size_t at = 0; at < part.size();) {
        if (part[at] == '+' || part[at] == '-') {
            sign = part[at++] == '-' ? -1 : 1;
            continue;
        }
        if (!IsDigit(part[at])) {
            ++at;
            continue;
        }
        const std::optional<int> line = NumberAt(part, at);
        if (line && *line >= 1 && *line <= lineCount) terms.push_back({sign, *line});
        sign = 1;
    }
    return terms;
}

std::string NormalisedVatLineText(std::string_view text) {
    if (VatLineKindOf(text) == VatLineKind::Text) return std::string(text);
    // Expressions are re-indented to exactly ten blanks before the word, however many they had;
    // descriptions stay unchanged.
    return "          " + std::string(LeadingBlanksSkipped(text));
}

std::optional<std::string> NormaliseVatTerms(Session& session, std::string_view typed, int lineCount) {
    std::string kept;
    // Blanks and all other characters are dropped, so "1 + 2 -" becomes "1+2-".
    for (char c : typed)
        if (IsDigit(c) || c == '+' || c == '-') kept += c;
    // An empty result is not an error: it lets the caller clear the line.
    if (kept.empty()) return kept;
    // A leading number gets an explicit plus and one trailing sign is dropped, so "1+2-" becomes
    // "+1+2".
    if (IsDigit(kept.front())) kept.insert(kept.begin(), '+');
    if (!IsDigit(kept.back())) kept.pop_back();
    for (std::size_t at = 0; at < kept.size();) {
        if (!IsDigit(kept[at])) {
            ++at;
            continue;
        }
        const std::optional<int> line = NumberAt(kept, at);
        // Every number must name an existing line from 1 to lineCount; the first one that does not
        // refuses the whole entry.
        if (!line || *line < 1 || *line > lineCount) {
            Refuse(session, kVatLineMissing);
            return std::nullopt;
        }
    }
    return kept;
}

std::string RenumberedVatExpression(std::string_view text, int r, VatLineChange change) {
    if (VatLineKindOf(text) == VatLineKind::Text) return std::string(text);
    const std::string_view part = TermsPart(text);
    // head keeps the blanks and the word exactly as stored; only the terms after them are rebuilt.
    std::string head(text.substr(0, text.size() - part.size()));
    std::string terms;
    for (std::size_t at = 0; at < part.size();) {
        if (!IsDigit(part[at])) {
            terms += part[at++];
            continue;
        }
        const std::size_t start = at;
        const std::optional<int> line = NumberAt(part, at);
        // A number too long to read is copied through unchanged.
        if (!line) {
            terms += part.substr(start, at - start);
            continue;
        }
        int n = *line;
        // Example: Remove with r=2 on "+1+2+3" keeps 1, drops 2 together with its plus and turns 3
        // into 2, giving "+1+2". Erase drops the reference to r but keeps every other number.
        if (n == r && change != VatLineChange::Insert) {
            // The reference goes with the sign before it.
            if (!terms.empty() && (terms.back() == '+' || terms.back() == '-')) terms.pop_back();
            continue;
        }
        // Example: Insert at r=2 turns "+1+2+3" into "+1+3+4", because references to line r and
        // later move down one with their lines.
        if (n >= r && change == VatLineChange::Insert) ++n;
        if (n > r && change == VatLineChange::Remove) --n;
        terms += std::to_string(n);
    }
    return head + terms;
}

void RenumberVatExpressions(Bookkeeping& bk, int r, VatLineChange change) {
    // Applied to every line, including descriptions, which RenumberedVatExpression returns
    // unchanged.
    for (int k = 1; k <= bk.VatLineCount; ++k) {
        std::string& text = bk.VatLineText[static_cast<std::size_t>(k)];
        text = RenumberedVatExpression(text, r, change);
    }
}

void InsertEmptyVatLine(Bookkeeping& bk, int r) {
    // r may be one past the last line, which appends an empty line.
    if (r < 1 || r > bk.VatLineCount + 1) return;
    ++bk.VatLineCount;
    ResizeVatLines(bk);
    // Copying from the end backward moves each line down one before its slot is overwritten.
    for (int k = bk.VatLineCount; k > r; --k) {
        const auto to = static_cast<std::size_t>(k), from = static_cast<std::size_t>(k - 1);
        bk.VatLineText[to] = bk.VatLineText[from];
        bk.VatLineLong1[to] = bk.VatLineLong1[from];
        bk.VatLineLong2[to] = bk.VatLineLong2[from];
    }
    bk.VatLineText[static_cast<std::size_t>(r)].clear();
    bk.VatLineLong1[static_cast<std::size_t>(r)] = 0;
    bk.VatLineLong2[static_cast<std::size_t>(r)] = 0;
    RenumberVatExpressions(bk, r, VatLineChange::Insert);
    bk.StructureDirty = 1;
}

bool RemoveEmptyVatLine(Bookkeeping& bk, int r) {
    const auto at = static_cast<std::size_t>(r);
    // Only an empty line that is not the last may be removed, so the free line at the end stays;
    // otherwise nothing changes and false is returned.
    if (r < 1 || r >= bk.VatLineCount || !bk.VatLineText[at].empty() || bk.VatLineLong1[at] != 0 ||
        bk.VatLineLong2[at] != 0)
        return false;
    for (int k = r; k < bk.VatLineCount; ++k) {
        const auto to = static_cast<std::size_t>(k), from = static_cast<std::size_t>(k + 1);
        bk.VatLineText[to] = bk.VatLineText[from];
        bk.VatLineLong1[to] = bk.VatLineLong1[from];
        bk.VatLineLong2[to] = bk.VatLineLong2[from];
    }
    --bk.VatLineCount;
    ResizeVatLines(bk);
    RenumberVatExpressions(bk, r, VatLineChange::Remove);
    bk.StructureDirty = 1;
    return true;
}

void EraseVatLine(Bookkeeping& bk, int r) {
    if (r < 1 || r > bk.VatLineCount) return;
    const auto at = static_cast<std::size_t>(r);
    bk.VatLineText[at].clear();
    bk.VatLineLong1[at] = 0;
    bk.VatLineLong2[at] = 0;
    // Unlike removal, the line stays and the numbering is kept; only references to r vanish from
    // the expressions.
    RenumberVatExpressions(bk, r, VatLineChange::Erase);
    bk.StructureDirty = 1;
}

} // namespace velmora
