#pragma once
// Amounts as the user types them, read as meant or refused: never a
// prefix of the text taken, never a grouped number read as a small one.
//
// A typed amount is an optional sign and digits with at most one decimal
// mark; blanks are passed over. A point or a comma is the decimal mark,
// as is the user's own decimal character. The user's grouping character
// followed by exactly three digits (and then the end, another grouping or
// the decimal mark) groups thousands: "1,250.00" under English settings,
// "1.250,00" under German and "1'250.00" under Swiss settings all read as
// 1250, and so does "1,250" where the comma groups. "12,50" and "12.50"
// read as 12.50 everywhere. Anything else is refused: characters left
// over, two decimal marks, a grouping character elsewhere ("1,25,000",
// "12'5"), a first group of more than three digits or one that starts
// with 0 ("1234,567", "0,125" reads as 0.125 instead: a decimal comma).
#include "model/currency.h"
#include "model/number_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The amount a typed text means; nothing when it is refused. An empty
// text (blanks only) means 0. Digits beyond the fourth decimal are rounded
// half to even; an amount beyond the Currency range saturates (the posting
// rules refuse it as too large).
std::optional<Currency> ReadAmount(std::string_view typed, const NumberSettings& ns);

// The amount as an entry field shows it: the user's decimal and grouping
// characters, two decimals, or four where the amount has them. Read by
// ReadAmount it gives the same amount again.
std::string AmountEntryText(Currency amount, const NumberSettings& ns);

} // namespace velmora
