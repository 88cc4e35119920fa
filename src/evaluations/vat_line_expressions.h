#pragma once
// The lines of the VAT pre-declaration can add up or subtract other lines:
// such a line's text is an expression, "          @Sum " or
// "          @Diff " followed by signed line numbers ("+1+2+3", "+5-7").
// Here: recognising an expression, reading its terms, checking and
// normalising what the user typed, and keeping the references right when
// lines are inserted, removed or erased.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kVatSumPrefix = "          @Sum ";
inline constexpr std::string_view kVatDiffPrefix = "          @Diff ";
inline constexpr Text3 kVatLineMissing{"Zeile existiert nicht!", "Line does not exist!", "La ligne n'existe pas!"};

enum class VatLineKind { Text, Sum, Difference };

// An expression starts, after blanks, with "@Sum " or "@Diff "; anywhere
// else these words are text.
VatLineKind VatLineKindOf(std::string_view text);

struct VatTerm {
    int Sign = 1;  // +1 or -1
    int Line = 0;  // the line number
};
// The terms of an expression; empty for a text. A term whose number does
// not fit or lies outside 1..lineCount (a damaged file) is left out.
std::vector<VatTerm> VatTermsOf(std::string_view text, int lineCount);

// The text as stored: an expression with exactly ten blanks before its word.
std::string NormalisedVatLineText(std::string_view text);

// What was typed into the sum or difference editor, as it is stored:
// only digits and signs kept, a sign before the first number, a trailing
// sign dropped ("1+2+" gives "+1+2"). A number that names no line is
// refused with "Zeile existiert nicht!" (nothing then).
std::optional<std::string> NormaliseVatTerms(Session& session, std::string_view typed, int lineCount);

// How the lines changed at line r, for the expressions that refer to them.
enum class VatLineChange {
    Insert, // an empty line was inserted at r: references to r and after move down
    Remove, // line r was removed: references to it go, those after it move up
    Erase,  // line r was emptied: references to it go
};
std::string RenumberedVatExpression(std::string_view text, int r, VatLineChange change);
void RenumberVatExpressions(Bookkeeping& bk, int r, VatLineChange change);

// The line operations of the definition window, with the expressions kept
// right; each marks the structure to be saved.
void InsertEmptyVatLine(Bookkeeping& bk, int r);
// Only an empty line that is not the last one is removed; false otherwise.
bool RemoveEmptyVatLine(Bookkeeping& bk, int r);
void EraseVatLine(Bookkeeping& bk, int r);

} // namespace velmora
