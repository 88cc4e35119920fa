// The memos of postings, or the planning memos of accounts, as an export
// file: per memo one line of two fields, its heading and its text (an open
// item's text led by the words that say so).
#include "model/transaction_file.h"
#include "output/export_parts.h"
#include "posting/attached_memos.h"
#include "posting/posting_form_controller.h"

namespace velmora {
namespace {

constexpr Text3 kPostingTitle{", MEMORANDA ZU BUCHUNGEN", ", MEMOS ATTACHED TO TRANSACTIONS",
                              ", MEMOS ATTACHES A DES TRANSACTIONS"};
constexpr Text3 kPlanningTitle{", MEMORANDA ZUR PLANUNG", ", MEMOS ON PLANNING", ", MEMOS PLANIFICATION"};
constexpr Text3 kPostingHead{"Memo zu Buchung Nr. ", "Memo attached to transaction no. ",
                             "Memo attach\xE9 \xE0 la transaction no. "};
constexpr Text3 kOf{" v. ", " of ", " du "};
constexpr Text3 kConcerning{", betr. Konten", ", concerning accounts", ", concernant les comptes"};
constexpr Text3 kAnd{" und", " and", " et"};
constexpr Text3 kAccountHead{"Memo zu Konto Nr. ", "Memo attached to account no. ", "Memo attach\xE9 au compte no. "};
constexpr Text3 kOpenItem{"Offener Posten. ", "Open item. ", "Article non-r\xE9gl\xE9 "};

// "Memo zu Buchung Nr. 123 v. 1.4, betr. Konten 1000 und 3000:"
std::string PostingHeading(ExportContext& x, std::int32_t posting) {
    const UiLanguage lang = x.Lang();
    const ReadPosting read = ReadTransaction(x.session, x.bk, posting);
    const MonthDay day = DecodeDayCode(read.CurrentTransaction.DayCode);
    return Pick(lang, kPostingHead) + std::to_string(posting) + Pick(lang, kOf) +
           FormatShortDate(day.Day, day.Month, x.session.Dates) + Pick(lang, kConcerning) + " " +
           AccountNumberAt(x.bk, read.CurrentTransaction.Account) + Pick(lang, kAnd) + " " +
           AccountNumberAt(x.bk, read.CurrentTransaction.CounterAccount) + ":";
}

// "Memo zu Konto Nr. 1000  Kasse:"
std::string AccountHeading(ExportContext& x, int position) {
    const AccountRow& a = x.bk.Accounts[static_cast<std::size_t>(position)];
    return Pick(x.Lang(), kAccountHead) + std::to_string(a.AccountNumber) + "  " + a.AccountName + ":";
}

} // namespace

bool ExportMemos(ExportContext& x, bool postings) {
    ExportFields& f = x.fields;
    bool ok = true;
    const std::vector<AttachedMemo> memos = AttachedMemos(x.session, x.bk, ok);
    if (!ok) return false;
    f.Text(x.NameAndYears() + Pick(x.Lang(), postings ? kPostingTitle : kPlanningTitle));
    f.EndLine();
    f.EmptyLine();
    for (const AttachedMemo& memo : memos) {
        if ((memo.Posting > 0) != postings) continue;
        f.Text(postings ? PostingHeading(x, memo.Posting) : AccountHeading(x, memo.AccountPosition));
        f.Converted((memo.FlagA == "O" ? Pick(x.Lang(), kOpenItem) : std::string()) + memo.Text);
        f.EndLine();
    }
    return true;
}

} // namespace velmora
