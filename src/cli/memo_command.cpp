// velmora-cli memo: the memo of one posting or one account's planning,
// printed, or set and cleared as the memo window's OK and Löschen do.
// velmora-cli view memos: every memo of the bookkeeping.
#include "cli/posting_command.h"
#include "model/memo_store.h"
#include "model/transaction_file.h"
#include "model/windows1252.h"
#include "posting/attached_memos.h"
#include "posting/memo_editor.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kMemoUsage =
    "velmora-cli: memo takes NAME (--posting N [--open-item yes|no] | --account NUMBER) [--set TEXT | --clear]\n";

// Accepts only a whole decimal number above zero: "", "0", "-3", "12x" (the parse stops at the x,
// before the end of the text) and a number too large for 32 bits all fail.
bool NumberOf(const std::string& text, std::int32_t& number) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc() && end == text.data() + text.size() && number > 0;
}

// The memo's text as given: "\n" (a backslash and an n) or a line end is a
// line end, kept as CR LF; a character the books cannot keep, or more than
// a memo holds, refuses it.
std::optional<std::string> MemoText(const std::string& utf8, std::ostream& err) {
    // A CR is dropped, so a line end typed as CR LF becomes one LF before it is doubled again
    // below. For example the five characters a, backslash, n, CR, b become "a", a line end and
    // "b".
    std::string typed;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\\' && i + 1 < utf8.size() && utf8[i + 1] == 'n') {
            typed += '\n';
            ++i;
        } else if (utf8[i] != '\r') {
            typed += utf8[i];
        }
    }
    std::optional<std::string> text = Utf8To1252(typed);
    if (!text) {
        err << "velmora-cli: the memo holds a character the books cannot keep\n";
        return std::nullopt;
    }
    std::string stored;
    // Every line end is stored as CR LF and counts as two characters against the limit: "a\nb" is
    // stored with 4 characters.
    for (char c : *text) stored += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (!MemoTextFits(stored)) {
        err << "velmora-cli: the memo has " << stored.size() << " characters (a line end counts two); at most "
            << kMemoTextSize << " are kept\n";
        return std::nullopt;
    }
    return stored;
}

// The CRs are removed, so each stored CR LF prints as a single line end, and one more line end
// always closes the text.
void PrintText(std::ostream& out, const std::string& text) {
    std::string lines = Utf8From1252(text);
    std::string shown;
    for (char c : lines)
        if (c != '\r') shown += c;
    out << shown << "\n";
}

// After ReadRequest, exactly one of Posting and Account is above zero; Set holds text that has
// already been converted and checked, and OpenItem stays empty unless --open-item was given.
struct MemoRequest {
    std::int32_t Posting = 0, Account = 0;
    std::optional<std::string> Set;
    bool Clear = false;
    std::optional<bool> OpenItem;
};

// kOk, kUsage for options that do not go together, kRefused for a text
// the memo cannot keep.
int ReadRequest(const CommandArguments& split, MemoRequest& r, std::ostream& err) {
    const bool posting = split.Values.count("--posting") != 0, account = split.Values.count("--account") != 0;
    // Exactly one of --posting and --account must be given, --set and --clear exclude each other,
    // and --open-item goes only with a posting.
    if (posting == account || (split.Values.count("--set") && split.Flags.count("--clear")) ||
        (account && split.Values.count("--open-item"))) {
        err << kMemoUsage;
        return kUsage;
    }
    if (!NumberOf(split.Values.at(posting ? "--posting" : "--account"), posting ? r.Posting : r.Account)) {
        err << kMemoUsage;
        return kUsage;
    }
    if (const auto it = split.Values.find("--open-item"); it != split.Values.end()) {
        if (it->second != "yes" && it->second != "no") {
            err << "velmora-cli: --open-item takes yes or no\n";
            return kUsage;
        }
        r.OpenItem = it->second == "yes";
    }
    r.Clear = split.Flags.count("--clear") != 0;
    if (const auto it = split.Values.find("--set"); it != split.Values.end()) {
        // The text is converted and checked before the books are opened, so a refused text leaves
        // the files untouched.
        r.Set = MemoText(it->second, err);
        if (!r.Set) return kRefused;
    }
    return kOk;
}

// Any of the three changes makes the books open for writing; with none of them the memo is only
// printed.
bool Changes(const MemoRequest& r) { return r.Set || r.Clear || r.OpenItem; }

// Opens the editor as the window opens; false when there is nothing to open.
bool OpenEditor(Session& session, Bookkeeping& bk, const MemoRequest& r, MemoEditor& editor, std::ostream& err) {
    if (r.Posting > 0) {
        // A number above the transaction count is never read; that posting, one that cannot be
        // read, and one whose DayCode is zero or below are all reported as missing.
        const ReadPosting posting = r.Posting <= bk.TransactionCount ? ReadTransaction(session, bk, r.Posting)
                                                                     : ReadPosting{};
        if (!posting.ok || posting.CurrentTransaction.DayCode <= 0) {
            err << "velmora-cli: there is no posting " << r.Posting << "\n";
            return false;
        }
        editor.OpenForPosting(MemoCaller::CommandLine, r.Posting, std::to_string(r.Posting), posting.CurrentFlagA);
        return true;
    }
    const int position = FindAccount(bk, r.Account);
    // Only an account that is found (position above zero) and sits at level 4 has a planning memo
    // to open.
    if (position <= 0 || bk.Accounts[static_cast<std::size_t>(position)].AccountLevel != 4) {
        err << "velmora-cli: there is no detail account " << r.Account << "\n";
        return false;
    }
    editor.OpenForPlanning(MemoCaller::AccountPlanning, position);
    return true;
}

// As the window's buttons allow: no deleting where there is no memo, no
// empty memo unless the posting is an open item.
int Act(MemoEditor& editor, const MemoRequest& r, std::ostream& err) {
    // Clear is handled first and returns at once, so an --open-item given together with --clear is
    // never applied.
    if (r.Clear) {
        if (!editor.Buttons().Delete) {
            err << "velmora-cli: there is no memo to delete\n";
            return kRefused;
        }
        return editor.Delete().Closed ? kOk : kFileProblem;
    }
    // The text and the open-item choice are given to the editor first, and the state of its OK
    // button then decides whether the memo can be kept.
    if (r.Set) editor.TextChanged(*r.Set);
    if (r.OpenItem) editor.OpenItemClicked(*r.OpenItem);
    if (!editor.Buttons().Ok) {
        err << "velmora-cli: an empty memo is kept only for an open item\n";
        return kRefused;
    }
    return editor.Ok().Closed ? kOk : kFileProblem;
}

} // namespace

int MemoCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--posting", "--account", "--set", "--clear", "--open-item"}, split,
                               error)) {
        err << "velmora-cli: " << error << "\n" << kMemoUsage;
        return kUsage;
    }
    MemoRequest request;
    if (split.Positional.size() != 1) {
        err << kMemoUsage;
        return kUsage;
    }
    if (const int status = ReadRequest(split, request, err); status != kOk) return status;
    Options named = options;
    named.Arguments = split.Positional;
    Bookkeeping bk;
    // Only printing opens the books read-only.
    const OpenMode mode = Changes(request) ? OpenMode::ReadWrite : OpenMode::ReadOnly;
    if (int status = OpenNamedBookkeeping(named, session, bk, mode); status != kOk) return status;
    MemoEditor editor(session, bk);
    if (!OpenEditor(session, bk, request, editor, err)) {
        // The books are closed here because EndPostingCommand, which ends the changing path, is
        // not reached.
        CloseBookkeeping(session, bk);
        return kRefused;
    }
    if (!Changes(request)) {
        // "no memo" is printed only when the text and FlagA are both empty and deleting is not
        // offered; in every other case the text is printed, even when it is empty.
        if (editor.Text().empty() && editor.FlagA().empty() && editor.Buttons().Delete == false)
            err << "velmora-cli: no memo\n";
        else
            PrintText(out, editor.Text());
        CloseBookkeeping(session, bk);
        return kOk;
    }
    // Act's status, whether kOk, kRefused or kFileProblem, is handed to EndPostingCommand as the
    // command's status.
    return EndPostingCommand(session, bk, Act(editor, request, err));
}

int MemosView(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    if (options.Arguments.size() != 2) {
        err << "velmora-cli: view memos takes NAME\n";
        return kUsage;
    }
    Options named = options;
    // The arguments are the view kind and NAME, so the name is the second.
    named.Arguments = {options.Arguments[1]};
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    bool ok = true;
    // AttachedMemos sets ok to false when reading fails; the memos it did return are still printed
    // before the exit status reports the problem.
    for (const AttachedMemo& memo : AttachedMemos(session, bk, ok)) {
        // A posting's memo shows its number and FlagA; any other is a planning memo, shown by the
        // number of the account at its position.
        if (memo.Posting > 0)
            out << "posting " << memo.Posting << "\t" << memo.FlagA << "\n";
        else
            out << "account " << bk.Accounts[static_cast<std::size_t>(memo.AccountPosition)].AccountNumber << "\n";
        if (!memo.Text.empty()) PrintText(out, memo.Text);
        // A blank line follows each memo, and it separates one memo from the next.
        out << "\n";
    }
    CloseBookkeeping(session, bk);
    return ok ? kOk : kFileProblem;
}

} // namespace velmora::cli
