// The memos of postings, or the planning memos of accounts, as an export
// file: per memo one line of two fields, its heading and its text (an open
// item's text led by the words that say so).
#include "output/export_parts.h"
#include "output/memo_printout.h"
#include "posting/attached_memos.h"

namespace velmora {
namespace {

constexpr Text3 kPostingTitle{", MEMORANDA ZU BUCHUNGEN", ", MEMOS ATTACHED TO TRANSACTIONS",
                              ", MEMOS ATTACHES A DES TRANSACTIONS"};
constexpr Text3 kPlanningTitle{", MEMORANDA ZUR PLANUNG", ", MEMOS ON PLANNING", ", MEMOS PLANIFICATION"};
// The export file's words, a little different from the printout's.
const MemoHeadingWords kExportedMemoHeading{
    {"Memo zu Buchung Nr. ", "Memo attached to transaction no. ", "Memo attach\xE9 \xE0 la transaction no. "},
    {" v. ", " of ", " du "},
    {", betr. Konten", ", concerning accounts", ", concernant les comptes"},
    {" und", " and", " et"},
    {"Memo zu Konto Nr. ", "Memo attached to account no. ", "Memo attach\xE9 au compte no. "}};
constexpr Text3 kOpenItem{"Offener Posten. ", "Open item. ", "Article non-r\xE9gl\xE9 "};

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
        f.Text(postings ? PostingMemoHeading(x.session, x.bk, memo.Posting, kExportedMemoHeading)
                        : AccountMemoHeading(x.bk, x.Lang(), memo.AccountPosition, kExportedMemoHeading));
        f.Converted((memo.FlagA == "O" ? Pick(x.Lang(), kOpenItem) : std::string()) + memo.Text);
        f.EndLine();
    }
    return true;
}

} // namespace velmora
