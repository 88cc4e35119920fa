/*
 * Prints the header of one bookkeeping and its chart of accounts, either as indented JSON or as
 * labelled lines in the session's language. InfoCommand opens the books read-only by the name in
 * the options and hands them to InfoJson or InfoText. Both read the same fields (name, period, the
 * twelve class bounds, capital and interim account, transaction and index counts, and every
 * account row) and turn the books' texts into UTF-8 on the way out. Only the text form formats
 * numbers with the session's number settings; the JSON keys and values do not depend on the
 * language.
 */
#include "cli/cli.h"
#include "model/number_format.h"
#include "model/structure_file.h"
#include "model/windows1252.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace velmora::cli {
namespace {

// Each label is given in three languages, and the session's Text picks the one it shows.
constexpr Text3 kName{"Buchhaltung", "Bookkeeping", "Comptabilit\xE9"};
constexpr Text3 kPeriod{"Periode", "Period", "P\xE9riode"};
constexpr Text3 kNoPeriod{"(keine)", "(none)", "(aucune)"};
constexpr Text3 kBounds{"Klassengrenzen", "Class bounds", "Limites des classes"};
constexpr Text3 kCapital{"Startkapitalkonto", "Capital account", "Compte de capital"};
constexpr Text3 kInterim{"Sammelkonto", "Interim account", "Compte int\xE9rim"};
constexpr Text3 kTransactions{"Buchungen", "Transactions", "Ecritures"};
// The literal is split in two because a hex escape runs on through every hex digit after it, and
// the letter e is one; written as one literal, the escape would swallow the following "e".
constexpr Text3 kIndexEntries{"Indexeintr\xE4ge", "Index entries", "Entr\xE9" "es de l'index"};
constexpr Text3 kAccounts{"Konten", "Accounts", "Comptes"};

// The label in UTF-8 with ": " after it, so every line of the text form reads "label: value".
std::string Label(const Session& s, const Text3& t) { return Utf8From1252(s.Text(t)) + ": "; }

nlohmann::json InfoJson(const Session& session, const Bookkeeping& bk) {
    nlohmann::json j;
    j["name"] = Utf8From1252(bk.BookkeepingName);
    if (bk.PeriodMissing)
        j["period"] = nullptr;
    else
        j["period"] = {{"start", Utf8From1252(bk.PeriodStartText)}, {"end", Utf8From1252(bk.PeriodEndText)}};
    // The bounds are kept from index 1 to 12; index 0 is never written.
    j["class_bounds"] = nlohmann::json::array();
    for (int i = 1; i <= 12; ++i) j["class_bounds"].push_back(bk.ClassBounds[i]);
    j["capital_account"] = bk.CapitalAccount;
    j["interim_account"] = bk.InterimAccount;
    j["transactions"] = bk.TransactionCount;
    j["index_entries"] = bk.IndexCount();
    j["accounts"] = nlohmann::json::array();
    // Accounts are numbered from 1 to AccountCount, and that index is what appears as "position".
    for (int p = 1; p <= bk.AccountCount; ++p) {
        const AccountRow& a = bk.Accounts[p];
        j["accounts"].push_back({{"position", p},
                                 {"number", a.AccountNumber},
                                 {"name", Utf8From1252(a.AccountName)},
                                 {"level", a.AccountLevel},
                                 {"type", a.AccountType},
                                 {"kind", a.AccountKind},
                                 {"balance", PlainDecimal(a.AccountBalance)}});
    }
    (void)session;
    return j;
}

void InfoText(const Session& s, const Bookkeeping& bk, std::ostream& out) {
    out << Label(s, kName) << Utf8From1252(bk.BookkeepingName) << "\n";
    out << Label(s, kPeriod)
        << (bk.PeriodMissing ? Utf8From1252(s.Text(kNoPeriod))
                             : Utf8From1252(bk.PeriodStartText) + " - " + Utf8From1252(bk.PeriodEndText))
        << "\n";
    out << Label(s, kBounds);
    // The twelve bounds go on one line separated by spaces, and a line end follows the twelfth.
    for (int i = 1; i <= 12; ++i) out << bk.ClassBounds[i] << (i < 12 ? " " : "\n");
    out << Label(s, kCapital) << bk.CapitalAccount << "\n";
    out << Label(s, kInterim) << bk.InterimAccount << "\n";
    out << Label(s, kTransactions) << FormatCount(bk.TransactionCount, s.Numbers) << "\n";
    out << Label(s, kIndexEntries) << FormatCount(bk.IndexCount(), s.Numbers) << "\n";
    out << Utf8From1252(s.Text(kAccounts)) << ":\n";
    for (int p = 1; p <= bk.AccountCount; ++p) {
        const AccountRow& a = bk.Accounts[p];
        // One account a line, tab-separated in the same order as the JSON keys; only the balance
        // is formatted for the session.
        out << p << "\t" << a.AccountNumber << "\t" << Utf8From1252(a.AccountName) << "\t" << a.AccountLevel
            << "\t" << a.AccountType << "\t" << a.AccountKind << "\t"
            << FormatAmount(a.AccountBalance, s.Numbers) << "\n";
    }
}

} // namespace

int InfoCommand(const Options& options, Session& session, std::ostream& out) {
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    // --json selects the JSON dump with an indent of two; otherwise the labelled text is printed.
    if (options.Json)
        out << InfoJson(session, bk).dump(2) << "\n";
    else
        InfoText(session, bk, out);
    return kOk;
}

} // namespace velmora::cli
