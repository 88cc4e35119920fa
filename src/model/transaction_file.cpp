#include "model/transaction_file.h"
#include "model/posting_index.h"
#include "model/scrambling.h"
#include "model/structure_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace velmora {
namespace {

constexpr Text3 kLoadingSystem{"Lade Buchhaltung...", "Loading system...", "La comptabilit\xE9 est charg\xE9" "e..."};
constexpr Text3 kWriteFailed{"Die Buchungsdatei konnte nicht geschrieben werden:",
                             "The transaction file could not be written:",
                             "Le fichier des transactions n'a pas pu \xEAtre \xE9" "crit:"};
constexpr Text3 kDamagedRecords{"Die Buchungsdatei enth\xE4lt besch\xE4" "digte Buchungen. Sie werden nicht "
                                "ber\xFC" "cksichtigt:",
                                "The transaction file holds damaged postings. They are left out:",
                                "Le fichier des transactions contient des transactions endommag\xE9" "es. Elles ne "
                                "sont pas prises en compte:"};
constexpr Text3 kIncompleteRecord{"Der letzte Datensatz ist unvollst\xE4ndig und wird nicht gelesen.",
                                  "The last record is incomplete and is not read.",
                                  "Le dernier enregistrement est incomplet et n'est pas lu."};

// A record's number as the scrambling's index; a signed entry number
// names the same record either way.
std::uint32_t RecordIndex(std::int32_t number) {
    return static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(number)));
}

// A dated record whose day or accounts lie outside the period or the chart
// cannot be indexed without corrupting the balances. No record may hold
// the one amount that has no negative: the counter side and the swap
// negate amounts, and the swap looks at deleted records too.
bool IsDamaged(const RecordFigures& r, const Bookkeeping& bk) {
    if (r.Amount == Currency::Min()) return true;
    if (r.DayCode <= 0) return false; // deleted
    const int a = std::abs(r.Account), g = std::abs(r.CounterAccount);
    const int day = r.DayCode <= 372 ? DayCodeToRelative(bk, r.DayCode) : 0;
    return day < 1 || day > 372 || a < 1 || a > bk.AccountCount || g < 1 || g > bk.AccountCount;
}

// Whether both balances stay within the Currency range once the record is
// added. Postings the program made never leave it; a record that would
// cannot be added without making every total wrong.
bool BalancesTake(const Bookkeeping& bk, const RecordFigures& r) {
    const auto a = static_cast<std::size_t>(std::abs(r.Account));
    const auto g = static_cast<std::size_t>(std::abs(r.CounterAccount));
    std::int64_t debited = 0, credited = 0;
    if (__builtin_add_overflow(bk.Accounts[a].AccountBalance.Ticks(), r.Amount.Ticks(), &debited)) return false;
    const std::int64_t before = a == g ? debited : bk.Accounts[g].AccountBalance.Ticks();
    return !__builtin_sub_overflow(before, r.Amount.Ticks(), &credited);
}

// Balance-sheet account first: an income-statement account against an
// asset or liability, or a liability against an asset, is swapped. Each
// rule applies only when the class bounds it compares with exist.
bool NeedsSwap(const RecordFigures& r, const Bookkeeping& bk) {
    const int a = std::abs(r.Account), g = std::abs(r.CounterAccount);
    const auto& cb = bk.ClassBounds;
    if (cb[5] > 0 && cb[4] > 0 && a >= cb[5] && g <= cb[4]) return true;
    return cb[3] > 0 && cb[2] > 0 && cb[3] <= a && a <= cb[4] && g <= cb[2];
}

void AppendEntries(Bookkeeping& bk, const RecordFigures& r, std::int32_t n) {
    const auto day = static_cast<std::int16_t>(DayCodeToRelative(bk, r.DayCode));
    const std::int16_t a = static_cast<std::int16_t>(std::abs(r.Account));
    const std::int16_t g = static_cast<std::int16_t>(std::abs(r.CounterAccount));
    const std::int16_t signG = r.CounterAccount < 0 ? -1 : 1;
    bk.PostingIndex.push_back({day, a, r.CounterAccount, n});
    bk.PostingIndex.push_back({day, g, static_cast<std::int16_t>(signG * a), -n});
    bk.Accounts[a].AccountBalance += r.Amount;
    bk.Accounts[g].AccountBalance -= r.Amount;
}

void WarnAboutDamage(Session& session, const LoadReport& report) {
    std::string text;
    if (!report.DamagedRecords.empty())
        text = session.Text(kDamagedRecords) + "\n" + session.Text(kPostingNumbersLabel) + ": " +
               PostingNumberList(report.DamagedRecords);
    if (report.TrailingBytes > 0) text += (text.empty() ? "" : "\n") + session.Text(kIncompleteRecord);
    if (!text.empty())
        session.prompter.Show({text, session.Text(kWarningTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}

} // namespace

std::string PostingNumberList(const std::vector<std::int32_t>& numbers) {
    std::string s;
    for (std::size_t i = 0; i < numbers.size() && i < 50; ++i) s += (i ? ", " : "") + std::to_string(numbers[i]);
    if (numbers.size() > 50) s += ", ...";
    return s;
}

bool OpenTransactionFile(Session& session, const std::string& name, bool readOnly) {
    return session.Transactions.Open(BookkeepingFile(session, name, ".TRA"), kRecordSize, readOnly);
}

ReadPosting ReadEntryAmount(const Session& session, std::int32_t signedNumber) {
    ReadPosting r;
    if (signedNumber == 0) return r;
    RecordBytes bytes{};
    if (!session.Transactions.Read(std::abs(static_cast<std::int64_t>(signedNumber)), bytes.data())) return r;
    r.CurrentTransaction = DecodeRecord(bytes);
    r.CurrentAmount = signedNumber < 0 ? -r.CurrentTransaction.Amount : r.CurrentTransaction.Amount;
    r.ok = true;
    return r;
}

Currency EntryAmount(const Session& session, std::int32_t signedNumber) {
    if (signedNumber == 0) return {};
    const std::int64_t number = std::abs(static_cast<std::int64_t>(signedNumber));
    Currency amount;
    if (const unsigned char* kept = session.Transactions.Peek(number)) {
        amount = DecodeFigures(kept).Amount;
    } else {
        RecordBytes bytes{};
        if (!session.Transactions.Read(number, bytes.data())) return {};
        amount = DecodeFigures(bytes).Amount;
    }
    return signedNumber < 0 ? -amount : amount;
}

namespace {

// The text field of a record as a listing shows it: unscrambled with the
// password, without the blanks after it; a text that begins with a NUL
// byte is none.
std::string_view ShownText(const Bookkeeping& bk, std::string_view stored, std::int32_t number, std::string& scratch) {
    if (stored.empty() || stored[0] == '\0') return {};
    std::string_view text = stored;
    if (!bk.BookPassword.IsEmpty()) {
        scratch = ScrambleText(ScrambleMode::Unscramble, stored, bk.BookPassword, TextDomain::PostingText,
                               RecordIndex(number));
        text = scratch;
    }
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

char ShownFlag(char flag) { return flag == '\0' || flag == ' ' ? '\0' : flag; }

} // namespace

ReadPosting ReadTransaction(const Session& session, const Bookkeeping& bk, std::int32_t number) {
    ReadPosting r = ReadEntryAmount(session, number);
    if (!r.ok) return r;
    const TransactionRecord& t = r.CurrentTransaction;
    std::string scratch;
    r.PostingText = std::string(ShownText(bk, t.Text, number, scratch));
    const char flagA = ShownFlag(t.FlagA);
    r.CurrentFlagA = flagA == '\0' ? "" : std::string(1, flagA);
    r.CurrentFlagB = std::string(1, t.FlagB);
    return r;
}

ShownPosting ReadShownPosting(const Session& session, const Bookkeeping& bk, std::int32_t number, std::string& scratch) {
    ShownPosting line;
    const std::int64_t n = std::abs(static_cast<std::int64_t>(number));
    if (n == 0) return line;
    RecordBytes bytes{};
    const unsigned char* record = session.Transactions.Peek(n);
    const bool copied = record == nullptr;
    if (copied) {
        if (!session.Transactions.Read(n, bytes.data())) return line;
        record = bytes.data();
    }
    line.Figures = DecodeFigures(record);
    line.FlagA = ShownFlag(static_cast<char>(record[44]));
    line.Text = ShownText(bk, std::string_view(reinterpret_cast<const char*>(record + 14), kPostingTextSize), number,
                          scratch);
    // A text read into this function's own bytes moves to the scratch.
    if (copied && !line.Text.empty() && line.Text.data() != scratch.data()) {
        scratch.assign(line.Text);
        line.Text = scratch;
    }
    line.ok = true;
    return line;
}

TransactionRecord RecordOf(const PostingToWrite& p, const ScramblingKey& key, std::int32_t number) {
    TransactionRecord r;
    r.DayCode = p.DayCode;
    r.Amount = p.Amount;
    r.Account = p.Account;
    r.CounterAccount = p.CounterAccount;
    std::string text = ScrambleText(ScrambleMode::Scramble, p.Text, key, TextDomain::PostingText, RecordIndex(number));
    text.resize(kPostingTextSize, ' ');
    r.Text = text;
    r.FlagA = p.FlagA.empty() ? ' ' : p.FlagA[0];
    r.FlagB = p.FlagB.empty() ? ' ' : p.FlagB[0];
    return r;
}

void ReportTransactionWriteFailure(Session& session) {
    ShowError(session.prompter, session.Language,
              session.Text(kWriteFailed) + "\n" + std::strerror(session.Transactions.LastError()));
}

bool WriteTransaction(Session& session, const Bookkeeping& bk, std::int32_t number, const PostingToWrite& posting) {
    const RecordBytes bytes = EncodeRecord(RecordOf(posting, bk.BookPassword, number));
    if (session.Transactions.Write(std::abs(static_cast<std::int64_t>(number)), bytes.data())) return true;
    ReportTransactionWriteFailure(session);
    return false;
}

LoadReport LoadTransactions(Session& session, Bookkeeping& bk) {
    LoadReport report;
    RecordFile& file = session.Transactions;
    const std::int64_t count = std::min<std::int64_t>(file.RecordCount(), INT32_MAX);
    bk.TransactionCount = static_cast<std::int32_t>(count);
    report.TrailingBytes = file.TrailingBytes();
    session.status.ShowProgress(session.Text(kLoadingSystem));
    bk.PostingIndex.assign(1, IndexEntry{});
    bk.PostingIndex.reserve(static_cast<std::size_t>(count) * 2 + 1);
    RecordBytes bytes{};
    // One large read rather than one call per record; what it could not
    // read is read record by record below and reported there.
    file.ReadAhead(count);
    for (std::int32_t n = 1; n <= count; ++n) {
        // The figures only, where the record lies in memory: the text is
        // read where a posting is shown.
        const unsigned char* kept = file.Peek(n);
        if (kept == nullptr) {
            if (!file.Read(n, bytes.data())) break;
            kept = bytes.data();
        }
        RecordFigures r = DecodeFigures(kept);
        if (IsDamaged(r, bk) || (r.DayCode > 0 && !BalancesTake(bk, r))) {
            report.DamagedRecords.push_back(n);
        } else {
            if (NeedsSwap(r, bk)) {
                RecordBytes original{};
                std::copy(kept, kept + kRecordSize, original.begin());
                TransactionRecord whole = DecodeRecord(original);
                std::swap(whole.Account, whole.CounterAccount);
                whole.Amount = -whole.Amount;
                const RecordBytes swapped = EncodeRecord(whole);
                if (!file.Write(n, swapped.data())) report.WriteFailed = true;
                r = DecodeFigures(swapped);
            }
            if (r.DayCode > 0) AppendEntries(bk, r, n);
        }
        // The bar moves in steps of 256 records: a call per record cost more
        // than the record's own reading.
        if ((n & 255) == 0 || n == count) session.status.StepProgress(static_cast<long>(n), static_cast<long>(count));
    }
    file.Sync();
    session.status.FinishProgress();
    session.status.HideProgress();
    bk.DamagedRecords = report.DamagedRecords;
    WarnAboutDamage(session, report);
    if (report.WriteFailed)
        ShowError(session.prompter, session.Language,
                  session.Text(kWriteFailed) + "\n" + std::strerror(file.LastError()));
    return report;
}

} // namespace velmora
