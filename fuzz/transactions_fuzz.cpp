// The transaction file NAME.TRA on arbitrary bytes, opened with a sound
// structure file through the program's own open path (structure, records,
// posting index, balances). Whatever the records hold, the index may only
// name accounts of the chart and days of the year, every balance must be
// the sum of its account's entries, and records the loader refused stay
// on the disk as they were.
#include "fuzz/support/fuzz_support.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "shell/open_bookkeeping.h"
#include "support/sample_books.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace velmora::fuzz {
namespace {

void SetPeriod(Bookkeeping& bk, int startDay, int startMonth, int endDay, int endMonth, const char* endYear) {
    bk.PeriodStartDay = static_cast<std::int16_t>(startDay);
    bk.PeriodStartMonth = static_cast<std::int16_t>(startMonth);
    bk.PeriodStartCode = static_cast<std::int16_t>((startMonth - 1) * 31 + startDay);
    bk.PeriodFirstMonthCode = static_cast<std::int16_t>((startMonth - 1) * 31 + 1);
    bk.PeriodEndDay = static_cast<std::int16_t>(endDay);
    bk.PeriodEndMonth = static_cast<std::int16_t>(endMonth);
    bk.PeriodEndCode = static_cast<std::int16_t>((endMonth - 1) * 31 + endDay);
    bk.PeriodEndYearText = endYear;
}

// The sample bookkeeping in four shapes: its own July-to-June period, a
// calendar year, a short period, and a chart without income-statement
// classes (so that no record is put in balance-sheet order).
Bookkeeping Variant(unsigned v) {
    Bookkeeping bk = test::SampleBooks();
    bk.BookkeepingName = "FUZZ";
    switch (v % 4) {
    case 1: SetPeriod(bk, 1, 1, 31, 12, "26"); break;
    case 2: SetPeriod(bk, 15, 3, 30, 9, "26"); break;
    case 3:
        for (int i = 5; i <= 12; ++i) bk.ClassBounds[static_cast<std::size_t>(i)] = 0;
        break;
    default: break;
    }
    return bk;
}

const std::string& StructureOf(unsigned v) {
    static std::map<unsigned, std::string> written;
    auto it = written.find(v % 4);
    if (it != written.end()) return it->second;
    QuietPrompter prompter;
    StatusWindow status;
    Session session(prompter, status);
    session.Filler = [](std::size_t n) { return std::string(n, 'F'); };
    return written[v % 4] = StructureBytes(session, Variant(v));
}

std::string RecordAt(std::string_view file, std::int32_t n) {
    return std::string(file.substr(static_cast<std::size_t>(n - 1) * kRecordSize, kRecordSize));
}

void RequireIndex(const Session& session, const Bookkeeping& bk, std::int32_t indexed) {
    VELMORA_REQUIRE(bk.IndexCount() == 2 * indexed);
    std::vector<WideTicks> sums(static_cast<std::size_t>(bk.AccountCount) + 1, 0);
    WideTicks total = 0;
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const IndexEntry& e = bk.PostingIndex[static_cast<std::size_t>(i)];
        VELMORA_REQUIRE(e.IndexAccount >= 1 && e.IndexAccount <= bk.AccountCount);
        VELMORA_REQUIRE(std::abs(e.IndexCounterAccount) >= 1 && std::abs(e.IndexCounterAccount) <= bk.AccountCount);
        VELMORA_REQUIRE(e.IndexDay >= 1 && e.IndexDay <= 372);
        VELMORA_REQUIRE(e.IndexRecord != 0 && std::abs(e.IndexRecord) <= bk.TransactionCount);
        if (i > 1) VELMORA_REQUIRE(bk.PostingIndex[static_cast<std::size_t>(i) - 1].IndexAccount <= e.IndexAccount);
        const ReadPosting r = ReadEntryAmount(session, e.IndexRecord);
        VELMORA_REQUIRE(r.ok);
        const TransactionRecord& t = r.CurrentTransaction;
        VELMORA_REQUIRE(RelativeToDayCode(bk, e.IndexDay) == t.DayCode);
        const int side = e.IndexRecord > 0 ? std::abs(t.Account) : std::abs(t.CounterAccount);
        VELMORA_REQUIRE(e.IndexAccount == side);
        VELMORA_REQUIRE(FindEntryOfRecord(bk, -e.IndexRecord) != 0);
        sums[static_cast<std::size_t>(e.IndexAccount)] += r.CurrentAmount.Ticks();
        total += r.CurrentAmount.Ticks();
    }
    VELMORA_REQUIRE(total == 0);
    for (int p = 1; p <= bk.AccountCount; ++p) {
        VELMORA_REQUIRE(sums[static_cast<std::size_t>(p)] == bk.Accounts[static_cast<std::size_t>(p)].AccountBalance.Ticks());
        const AccountBlock run = AccountEntries(bk, p);
        for (std::int32_t i = run.BlockFirst; run.NotFound == 0 && i <= run.BlockLast; ++i)
            VELMORA_REQUIRE(bk.PostingIndex[static_cast<std::size_t>(i)].IndexAccount == p);
    }
}

// Counts the records the loader indexed, and checks that each refused
// record is one its rules refuse and stays byte for byte.
std::int32_t RequireRecords(const Session& session, const Bookkeeping& bk, const LoadReport& load,
                            std::string_view before, std::string_view after) {
    std::int32_t indexed = 0;
    std::size_t damaged = 0;
    for (std::int32_t n = 1; n <= bk.TransactionCount; ++n) {
        const bool refused = damaged < load.DamagedRecords.size() && load.DamagedRecords[damaged] == n;
        if (refused) {
            ++damaged;
            VELMORA_REQUIRE(RecordAt(before, n) == RecordAt(after, n));
            continue;
        }
        const ReadPosting r = ReadTransaction(session, bk, n);
        VELMORA_REQUIRE(r.ok);
        VELMORA_REQUIRE(r.PostingText.size() <= kPostingTextSize);
        if (r.CurrentTransaction.DayCode > 0) ++indexed;
    }
    VELMORA_REQUIRE(damaged == load.DamagedRecords.size());
    return indexed;
}

} // namespace
} // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    const Selected input = Select(data, size);
    const auto& dir = ScratchFolder::Fresh();
    WriteFileBytes(dir / "FUZZ.VLM", StructureOf(input.selector));
    WriteFileBytes(dir / "FUZZ.TRA", input.rest);
    const bool readOnly = (input.selector & 4) != 0;

    QuietPrompter prompter;
    StatusWindow status;
    Session session(prompter, status);
    session.ProgramDir = dir;
    session.Filler = [](std::size_t n) { return std::string(n, 'F'); };
    Bookkeeping bk;
    const OpenOutcome opened = OpenBookkeeping(session, bk, "FUZZ.VLM", nullptr,
                                               readOnly ? OpenMode::ReadOnly : OpenMode::ReadWrite);
    VELMORA_REQUIRE(opened.ErrorField == 0);

    const std::string after = FileBytes(dir / "FUZZ.TRA");
    VELMORA_REQUIRE(after.size() == input.rest.size());
    if (readOnly) VELMORA_REQUIRE(after == input.rest);
    VELMORA_REQUIRE(bk.TransactionCount == static_cast<std::int32_t>(input.rest.size() / kRecordSize));
    VELMORA_REQUIRE(opened.Load.TrailingBytes == static_cast<std::int64_t>(input.rest.size() % kRecordSize));
    VELMORA_REQUIRE(!opened.Load.WriteFailed);
    const bool told = !opened.Load.DamagedRecords.empty() || opened.Load.TrailingBytes > 0;
    VELMORA_REQUIRE(told == (prompter.shown > 0));

    const std::int32_t indexed = RequireRecords(session, bk, opened.Load, input.rest, after);
    // A read-only look sorts by account when a view first needs it.
    if (readOnly) {
        VELMORA_REQUIRE(bk.PostingsDirty == 1);
        EnsureAccountOrder(session, bk);
    }
    RequireIndex(session, bk, indexed);
    // A protected bookkeeping's texts go through the unscrambling too.
    bk.BookPassword = FuzzKey();
    for (std::int32_t n = 1; n <= bk.TransactionCount && n <= 64; ++n)
        VELMORA_REQUIRE(ReadTransaction(session, bk, n).PostingText.size() <= kPostingTextSize);
    CloseBookkeeping(session, bk);
    return 0;
}
