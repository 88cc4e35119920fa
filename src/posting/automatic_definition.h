#pragma once
// An automatic definition (AutoBuDef_Form): a row of the standard-posting
// table from which a tax or cash-discount sub-posting is derived. The user
// gives the rate as one states it (7.5 % VAT, 2 % discount); the row keeps
// the factor the sub-posting applies to the main amount ("-6.976744186046512%"),
// the own account, and the text template the sub-posting's text is made of
// ("7.5%VAT r.  ref. # #####"). Opening the row again turns the factor
// back into the rate.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <optional>
#include <string>

namespace velmora {

inline constexpr Text3 kAutomaticDefinitionCaption{"Eingabeformular f\xFCr Automatikbuchungen",
                                                   "Entry form for automatic transactions",
                                                   "D\xE9" "finition de transactions automatiques"};

// A1-A4.
inline constexpr Text3 kAutomaticAccountTaken{"F\xFCr dieses Konto existiert bereits eine Automatikbuchung",
                                              "An automatic transaction has already been defined for this account",
                                              "Une transaction automatique a d\xE9j\xE0 \xE9t\xE9 d\xE9" "finie pour ce compte"};
inline constexpr Text3 kAutomaticAccountMissing{"Kontonummer fehlt!", "Missing account number!",
                                                "Le num\xE9ro du compte manque!"};
inline constexpr Text3 kAutomaticRateMissing{"Prozentsatz fehlt!", "Missing rate!", "Le taux manque!"};
inline constexpr Text3 kAutomaticKeyUsed{"Taste schon verwendet!", "Key already used!",
                                         "La touche a d\xE9j\xE0 \xE9t\xE9 assign\xE9" "e!"};

// The kinds of the window's options, by their kind keys.
enum class AutomaticKind { Vorst, Mwst, SkontoAufw, SkontoErtr, Benutzer };

// "VORST", "MWST", "SKONTOAUFW", "SKONTOERTR", "BENUTZER".
const char* AutomaticKindKey(AutomaticKind kind);

// What the window shows and the user types.
struct AutomaticDefinitionFields {
    AutomaticKind Kind = AutomaticKind::Vorst;
    std::string Rate;           // as typed
    bool StBasis = false;       // value-added tax: the Swiss flat rate, a share of the gross amount
    bool SkBasis = false;       // discounts: on the gross amount
    bool BenutzerBasis = false; // user's tax: on the net amount
    std::string AccountNumber;  // the own (tax or discount) account
    std::string AdditionalText; // discounts and the user's tax only
    std::string HotKey;         // one letter or empty
};

enum class AutomaticField { None, Account, Rate, AdditionalText, HotKey };

// The row read back: kind from its type, rate from its factor (rounded to
// two decimals except for the user's tax on a net basis), account,
// additional text and hot key.
AutomaticDefinitionFields LoadAutomaticDefinition(const Bookkeeping& bk, int row);

// The rate a text means: only "-", digits, "." and "," count, a comma is
// a decimal point. Nothing unless it is a number with 0 < rate < 100 (a
// rate of 100 % makes no tax and no discount and would divide by zero).
std::optional<double> RateOf(const std::string& typed);
// The typed rate with every other character dropped and "," made ".".
std::string CleanedRateText(const std::string& typed);

// The factor and type the kind and basis give for a rate.
struct AutomaticFactor {
    std::int16_t StandardType = 0;
    double Factor = 0;
};
AutomaticFactor FactorOf(AutomaticKind kind, double rate, bool stBasis, bool skBasis, bool benutzerBasis);
// The factor as the row keeps it: the shortest plain number that reads back
// to the same value, a point for the decimals, then "%".
std::string FactorText(double factor);

// The marker after the rate ("% MwSt.", "%VAT r." ...) in the language.
std::string KindMarker(AutomaticKind kind, UiLanguage lang);
// The longest additional text plus rate text the template has room for.
std::size_t AdditionalTextRoom(AutomaticKind kind, UiLanguage lang);
// Rate text, marker, a blank, the additional text and the reference with
// its "#####" placeholder, no longer than a posting text: the rate text
// is cut first, then the additional text.
std::string TemplateText(AutomaticKind kind, UiLanguage lang, const std::string& rateText,
                         const std::string& additionalText);

// OK, checks in order: the account may not be another row's linked own
// account (A1), must be given (A2) and a detail account (the posting
// rules' messages); the rate must be a number between 0 and 100 (A3); the
// hot key may not belong to another row (A4). The field to correct, or
// None when the row was stored (and the structure marked changed). A row
// with links keeps them and its recorded own account follows the new one.
AutomaticField SaveAutomaticDefinition(Session& session, Bookkeeping& bk, int row, const AutomaticDefinitionFields& typed);

} // namespace velmora
