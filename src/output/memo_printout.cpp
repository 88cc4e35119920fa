/*
 * Prints memos through a PrintJob. PrintMemos loads every attached memo and keeps either the
 * posting memos (a posting number above 0) or the account memos. It builds each one's heading from
 * a MemoHeadingWords table and hands heading and text to PrintMemo; memo_export.cpp calls the same
 * heading builders with its own words. PrintMemo splits the text into paragraphs at carriage
 * returns and each paragraph into lines no wider than 9999 twips, and RoomFor starts a new page
 * when the vertical position reaches its limit. A job stopped at a page break, a failed page
 * header or a failed font ends the memo loop.
 */
#include "output/memo_printout.h"

#include "model/dates.h"
#include "model/transaction_file.h"
#include "posting/attached_memos.h"
#include "posting/posting_form_controller.h"

#include <cstdlib>

namespace velmora {
namespace {

constexpr Text3 kPostingTitle{", MEMORANDA ZU BUCHUNGEN", ", MEMOS ATTACHED TO TRANSACTIONS",
                              ", MEMOS ATTACHES A DES TRANSACTIONS"};
constexpr Text3 kPlanningTitle{", MEMORANDA ZUR PLANUNG", ", PLANNING MEMOS ATTACHED TO ACCOUNTS",
                               ", MEMOS ATTACHES A DES COMPTES"};
constexpr Text3 kOpenItem{"Offener Posten. ", "Open item. ", "Article non-r\xE9gl\xE9. "};
constexpr Text3 kPostingProgress{"Drucke Memo zu Buchung Nr. ", "Printing memo attached to transaction no. ",
                                 "Impression du m\xE9mo attach\xE9 \xE0 la transaction no. "};
constexpr Text3 kAccountProgress{"Drucke Memo zu Konto Nr. ", "Printing memo attached to account no. ",
                                 "Impression du m\xE9mo attach\xE9 au compte no. "};

// A heading starts a new page once the position reaches 13000 twips, 1000 sooner than a text line
// at 14000, so a heading printed on a page always has at least 1000 twips below it for its text.
constexpr int kHeadingLimit = 13000;
constexpr int kLineLimit = 14000;
// Widest line in twips; Lines breaks every paragraph to fit it.
constexpr int kLineWidth = 9999;

// A new page when the position has reached `limit`; false when the job stopped.
bool RoomFor(PrintJob& job, int limit, const std::string& pageTitle) {
    // Below the limit the page goes on; at or beyond it the page ends and the new one gets the
    // header.
    if (job.Surface().CurrentYTwips() < limit) return true;
    job.EndPage();
    if (job.Stopped() || !job.PageHeader(pageTitle)) return false;
    // Regular Arial 11 is set after the header, so a text line continues in the text font, while
    // PrintMemo sets bold again for a heading.
    return job.Font(FontFace::Arial, 11);
}

// The paragraph broken at the last space before the width; a word wider
// than a line is broken where the width ends.
std::vector<std::string> Lines(PrintSurface& surface, const std::string& paragraph) {
    std::vector<std::string> lines;
    std::string rest = paragraph;
    while (surface.TextWidthTwips(rest) > kLineWidth) {
        std::size_t fit = rest.size();
        while (fit > 1 && surface.TextWidthTwips(rest.substr(0, fit)) > kLineWidth) --fit;
        // rfind looks at positions up to fit, so a space just after the fitting prefix also
        // counts. Example: "aaa bbb ccc" where "aaa bbb c" (fit 9) fits; the space at 7 gives the
        // line "aaa bbb" and leaves "ccc".
        const std::size_t space = rest.rfind(' ', fit);
        // A space at position 0 is not used; the cut then falls at fit, in the middle of a word.
        const std::size_t cut = space != std::string::npos && space > 0 ? space : fit;
        lines.push_back(rest.substr(0, cut));
        // The space at the cut is dropped; a cut in the middle of a word keeps every character.
        rest = rest.substr(cut + (cut == space ? 1 : 0));
    }
    // Every paragraph gives at least one line.
    lines.push_back(rest);
    return lines;
}

std::vector<std::string> Paragraphs(const std::string& text) {
    // Starts with one empty paragraph, so an empty text still prints one empty line, and a
    // trailing CR adds another.
    std::vector<std::string> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR and CR LF each end a paragraph; a lone LF is dropped without a break, so "a\r\nb\n c"
        // gives "a" and "b c".
        if (text[i] == '\r') {
            paragraphs.emplace_back();
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] != '\n') {
            paragraphs.back() += text[i];
        }
    }
    return paragraphs;
}

} // namespace

bool PrintMemo(PrintJob& job, const std::string& heading, const std::string& text, const std::string& pageTitle) {
    PrintSurface& s = job.Surface();
    // The heading is checked against the stricter limit, and bold is set each time because RoomFor
    // leaves the regular font.
    if (!RoomFor(job, kHeadingLimit, pageTitle) || !job.Font(FontFace::Arial, 11, true)) return false;
    s.TextAt(12, heading);
    s.NewLine();
    if (!job.Font(FontFace::Arial, 11)) return false;
    for (const std::string& paragraph : Paragraphs(text))
        for (const std::string& line : Lines(s, paragraph)) {
            if (!RoomFor(job, kLineLimit, pageTitle)) return false;
            s.TextAt(12, line);
            s.NewLine();
        }
    // The empty line that separates one memo from the next.
    s.NewLine();
    return true;
}

std::string MemoPrintoutTitle(UiLanguage lang, bool postings) { return Pick(lang, postings ? kPostingTitle : kPlanningTitle); }

std::string OpenItemText(UiLanguage lang, const std::string& flagA) {
    return flagA == "O" ? Pick(lang, kOpenItem) : std::string();
}

const MemoHeadingWords kPrintedMemoHeading{
    {"Memo zu Buchung Nr. ", "Memo attached to transact. no. ", "M\xE9mo attach\xE9 \xE0 la transact. no. "},
    {" v. ", " of ", " du "},
    {", betr. Konten", ", concerning accs.", ", concernant les tr."},
    {" und", " and", " et"},
    {"Memo zu Konto Nr. ", "Memo attached to account no. ", "M\xE9mo attach\xE9 \xE0 la transaction no. "}};

std::string PostingMemoHeading(const Session& session, const Bookkeeping& bk, std::int32_t posting,
                               const MemoHeadingWords& words) {
    const UiLanguage lang = session.Language;
    // The posting is read from the transaction file for its day code and both account positions;
    // the date is formatted with the session's date settings.
    const ReadPosting read = ReadTransaction(session, bk, posting);
    const MonthDay day = DecodeDayCode(read.CurrentTransaction.DayCode);
    return Pick(lang, words.Posting) + std::to_string(posting) + Pick(lang, words.Of) +
           FormatShortDate(day.Day, day.Month, session.Dates) + Pick(lang, words.Concerning) + " " +
           AccountNumberAt(bk, read.CurrentTransaction.Account) + Pick(lang, words.And) + " " +
           AccountNumberAt(bk, read.CurrentTransaction.CounterAccount) + ":";
}

std::string AccountMemoHeading(const Bookkeeping& bk, UiLanguage lang, int position, const MemoHeadingWords& words) {
    // position indexes the account table directly and must be a valid row.
    const AccountRow& a = bk.Accounts[static_cast<std::size_t>(position)];
    return Pick(lang, words.Account) + std::to_string(a.AccountNumber) + "  " + a.AccountName + ":";
}

namespace {

bool PrintMemos(PrintJob& job, bool postings) {
    const std::string title = MemoPrintoutTitle(job.Language(), postings);
    bool ok = true;
    const std::vector<AttachedMemo> memos = AttachedMemos(job.session(), job.Books(), ok);
    if (!ok) return false;
    // Page numbers restart at 1 for each memo document.
    job.ResetPageNumber();
    // When the first header cannot be printed, nothing is printed and the call still returns true;
    // false is kept for a memo file that could not be read.
    if (!job.PageHeader(title)) return true;
    for (const AttachedMemo& memo : memos) {
        // A memo with a posting number above 0 belongs to a posting; all others are planning
        // memos.
        if ((memo.Posting > 0) != postings) continue;
        const std::string number = postings
                                       ? std::to_string(memo.Posting)
                                       : std::to_string(job.Books().Accounts[static_cast<std::size_t>(memo.AccountPosition)].AccountNumber);
        job.Surface().Progress(Pick(job.Language(), postings ? kPostingProgress : kAccountProgress) + number);
        const std::string heading =
            postings ? PostingMemoHeading(job.session(), job.Books(), memo.Posting, kPrintedMemoHeading)
                     : AccountMemoHeading(job.Books(), job.Language(), memo.AccountPosition, kPrintedMemoHeading);
        const std::string text = OpenItemText(job.Language(), memo.FlagA) + memo.Text;
        if (!PrintMemo(job, heading, text, title)) break;
    }
    // The document is ended when the job ran on, or when the surface reports a cancel; a job
    // stopped any other way is left without EndDocument.
    if (!job.Stopped() || job.Surface().Cancelled()) job.Surface().EndDocument();
    return true;
}

} // namespace

bool PrintPostingMemos(PrintJob& job) { return PrintMemos(job, true); }
bool PrintPlanningMemos(PrintJob& job) { return PrintMemos(job, false); }

} // namespace velmora
