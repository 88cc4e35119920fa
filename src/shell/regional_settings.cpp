/*
 * Reads the user's date order, date separator, decimal and grouping characters from the session,
 * checks them, and builds previews of a date and an amount in that form. When the user accepts,
 * StoreRegionalSettings writes four keys to the profile store, puts the new settings into the
 * session, and then calls RewriteStoredDates. RewriteStoredDates rewrites the date texts kept in
 * the open bookkeeping so that they match the new form. The old settings must be captured before
 * the session changes, because Rewritten reads each text in the old form and writes it in the new
 * one.
 */
#include "shell/regional_settings.h"

#include "model/number_format.h"
#include "model/settings_files.h"

#include <cctype>

namespace velmora {
namespace {

constexpr Text3 kDigitOrLetter{
    "Ein Trennzeichen darf keine Ziffer und kein Buchstabe sein.",
    "A separator cannot be a digit or a letter.",
    "Un s\xE9parateur ne peut \xEAtre ni un chiffre ni une lettre."};
constexpr Text3 kBlankDateSeparator{"Das Datum braucht ein sichtbares Trennzeichen.",
                                    "The date needs a visible separator.",
                                    "La date a besoin d'un s\xE9parateur visible."};
constexpr Text3 kSameCharacters{
    "Dezimalzeichen und Tausendertrennzeichen m\xFCssen verschieden sein.",
    "The decimal character and the grouping character must differ.",
    "Le signe d\xE9" "cimal et le s\xE9parateur de milliers doivent \xEAtre diff\xE9rents."};
constexpr Text3 kSignAsSeparator{
    "Ein Vorzeichen (+ oder -) kann nicht Dezimal- oder Tausendertrennzeichen sein.",
    "A sign (+ or -) cannot be the decimal or the grouping character.",
    "Un signe (+ ou -) ne peut pas \xEAtre le signe d\xE9" "cimal ou le s\xE9parateur de milliers."};

// The char is cast to unsigned char first, because passing a negative char such as a Windows-1252
// accented letter to isalnum is undefined.
bool DigitOrLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

DateSettings DateSettingsOf(const RegionalSettings& s) { return {s.DateOrder, std::string(1, s.DateSeparator)}; }

// A short date text written in `before`'s form, in the form of `after`;
// a text that does not read as a date is left as it is.
std::string Rewritten(const std::string& text, const DateSettings& before, const DateSettings& after) {
    // Only the first separator is looked for, and everything after it is read as the second
    // number. For example, "3.4" read as DMY with "." gives first 3 and second 4, so day 3 and
    // month 4, which FormatShortDate then writes in the `after` form.
    if (text.empty() || before.DateSeparator.empty()) return text;
    const std::size_t p = text.find(before.DateSeparator);
    if (p == std::string::npos) return text;
    const int first = RoundToInteger(NumericValue(text.substr(0, p)));
    const int second = RoundToInteger(NumericValue(text.substr(p + before.DateSeparator.size())));
    const bool dayFirst = before.DateOrder == "DMY";
    const int day = dayFirst ? first : second, month = dayFirst ? second : first;
    // A text whose numbers cannot be a day and a month is returned unchanged rather than rewritten
    // into a wrong date.
    if (day < 1 || day > 31 || month < 1 || month > 12) return text;
    return FormatShortDate(day, month, after);
}

} // namespace

RegionalSettings RegionalSettingsOf(const Session& session) {
    RegionalSettings s;
    s.DateOrder = session.Dates.DateOrder;
    // An empty stored separator falls back to '.', because a RegionalSettings holds exactly one
    // separator character.
    s.DateSeparator = session.Dates.DateSeparator.empty() ? '.' : session.Dates.DateSeparator[0];
    s.Decimal = session.Numbers.Decimal;
    s.Grouping = session.Numbers.Thousands;
    return s;
}

std::string ShortDatePatternOf(const RegionalSettings& s) {
    const std::string sep(1, s.DateSeparator);
    if (s.DateOrder == "MDY") return "MM" + sep + "dd" + sep + "yy";
    if (s.DateOrder == "YMD") return "yy" + sep + "MM" + sep + "dd";
    // Any date order other than "MDY" or "YMD", including an unknown one, gives the day-first
    // pattern.
    return "dd" + sep + "MM" + sep + "yy";
}

std::string DatePreview(const RegionalSettings& s, const Bookkeeping& bk) {
    // The period's own first day is shown only when a period exists and its year text is known;
    // otherwise a fixed date is formatted.
    if (bk.PeriodMissing == 0 && !bk.PeriodStartYearText.empty())
        return FormatFullDate(bk.PeriodStartDay, bk.PeriodStartMonth, bk.PeriodStartYearText, DateSettingsOf(s));
    return FormatFullDate(1, 1, "27", DateSettingsOf(s));
}

std::string AmountPreview(const RegionalSettings& s) {
    return FormatAmount(Currency::FromTicks(12345678900), NumberSettings{s.Decimal, s.Grouping});
}

// Checks run in this order and the first failure's message is returned. For example, ',' as both
// decimal and grouping passes the first two checks and fails with kSameCharacters. A blank
// grouping character passes, because only the date separator and the decimal character are tested
// for a blank.
std::optional<std::string> RegionalSettingsProblem(const RegionalSettings& s, UiLanguage lang) {
    if (DigitOrLetter(s.DateSeparator) || DigitOrLetter(s.Decimal) || DigitOrLetter(s.Grouping))
        return Pick(lang, kDigitOrLetter);
    if (s.DateSeparator == ' ' || s.Decimal == ' ') return Pick(lang, kBlankDateSeparator);
    if (s.Decimal == s.Grouping) return Pick(lang, kSameCharacters);
    for (char c : {s.Decimal, s.Grouping})
        if (c == '+' || c == '-') return Pick(lang, kSignAsSeparator);
    return std::nullopt;
}

void RewriteStoredDates(const Session& session, Bookkeeping& bk, const DateSettings& before) {
    const DateSettings& after = session.Dates;
    // The period texts are rebuilt from the stored day, month and year numbers, so they do not
    // depend on reading the old text.
    if (bk.PeriodMissing == 0) {
        bk.PeriodStartText = FormatFullDate(bk.PeriodStartDay, bk.PeriodStartMonth, bk.PeriodStartYearText, after);
        bk.PeriodEndText = FormatFullDate(bk.PeriodEndDay, bk.PeriodEndMonth, bk.PeriodEndYearText, after);
    }
    // Only fields 1 and 6 of each periodic posting (the first and last dates) are rewritten, for
    // postings 1 through PeriodicPostingCount.
    for (int i = 1; i <= bk.PeriodicPostingCount; ++i)
        for (int f : {1, 6}) {
            std::string& date = bk.Periodics[static_cast<std::size_t>(i)].PeriodicPostingTable[static_cast<std::size_t>(f)];
            date = Rewritten(date, before, after);
        }
    // A standard posting's date is typed into the posting form as it stands.
    for (StandardDefinition& def : bk.Standards) def.StandardPosting[1] = Rewritten(def.StandardPosting[1], before, after);
}

bool StoreRegionalSettings(Session& session, ProfileStore& store, Bookkeeping& bk, const RegionalSettings& s) {
    const std::pair<const char*, std::string> keys[] = {{"sShortDate", ShortDatePatternOf(s)},
                                                        {"sDate", std::string(1, s.DateSeparator)},
                                                        {"sDecimal", std::string(1, s.Decimal)},
                                                        {"sThousand", std::string(1, s.Grouping)}};
    // Keys are written one by one, and the function returns at the first failed write, before the
    // session or the bookkeeping is touched.
    for (const auto& [key, value] : keys)
        if (!PutIniString(store, session.prompter, "intl", key, value)) return false;
    // The old date settings are copied before the session is overwritten, since RewriteStoredDates
    // reads the new form from the session.
    const DateSettings before = session.Dates;
    session.Dates = DateSettingsOf(s);
    session.Numbers = {s.Decimal, s.Grouping};
    RewriteStoredDates(session, bk, before);
    return true;
}

} // namespace velmora
