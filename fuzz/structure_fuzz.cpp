// The structure file reader on arbitrary bytes: NAME.VLM is opened under
// its lock and read as the program opens a bookkeeping. A file it accepts
// must give a model within the bounds every other part relies on, and
// must come back unchanged through the writer; a file it refuses must be
// told to the user, leave no model and no lock behind, and stay on the
// disk as it was.
#include "fuzz/support/fuzz_support.h"
#include "model/structure_file.h"

namespace velmora::fuzz {
namespace {

bool IsMonthStart(int code) { return code >= 1 && code <= 342 && (code - 1) % 31 == 0; }

void RequirePeriod(const Bookkeeping& bk) {
    VELMORA_REQUIRE(bk.PeriodStartCode >= 0 && bk.PeriodStartCode <= 372);
    VELMORA_REQUIRE(bk.PeriodEndCode >= 0 && bk.PeriodEndCode <= 372);
    VELMORA_REQUIRE(bk.PeriodFirstMonthCode == 0 || IsMonthStart(bk.PeriodFirstMonthCode));
    if (bk.PeriodMissing != 0) return;
    // The posting index counts days from the first month's code; the
    // period's own dates must be days of the year it names.
    VELMORA_REQUIRE(IsMonthStart(bk.PeriodFirstMonthCode));
    VELMORA_REQUIRE(bk.PeriodStartMonth >= 1 && bk.PeriodStartMonth <= 12);
    VELMORA_REQUIRE(bk.PeriodEndMonth >= 1 && bk.PeriodEndMonth <= 12);
    VELMORA_REQUIRE(bk.PeriodStartDay >= 1 && bk.PeriodStartDay <= 31);
    VELMORA_REQUIRE(bk.PeriodEndDay >= 1 && bk.PeriodEndDay <= 31);
    VELMORA_REQUIRE(bk.PeriodStartCode == (bk.PeriodStartMonth - 1) * 31 + bk.PeriodStartDay);
    VELMORA_REQUIRE(bk.PeriodEndCode == (bk.PeriodEndMonth - 1) * 31 + bk.PeriodEndDay);
    VELMORA_REQUIRE(bk.PeriodFirstMonthCode == (bk.PeriodStartMonth - 1) * 31 + 1);
}

void RequireChart(const Bookkeeping& bk) {
    VELMORA_REQUIRE(bk.AccountCount >= 0 && bk.AccountCount <= kMaxAccounts);
    VELMORA_REQUIRE(bk.Accounts.size() == static_cast<std::size_t>(kMaxAccounts) + 2);
    for (int i = 1; i <= 12; ++i) VELMORA_REQUIRE(bk.ClassBounds[i] >= 0 && bk.ClassBounds[i] <= bk.AccountCount);
    VELMORA_REQUIRE(bk.CapitalAccount >= 0 && bk.CapitalAccount <= bk.AccountCount);
    VELMORA_REQUIRE(bk.InterimAccount >= 0 && bk.InterimAccount <= bk.AccountCount);
    for (int p = 1; p <= bk.AccountCount; ++p) {
        const AccountRow& row = bk.Accounts[static_cast<std::size_t>(p)];
        VELMORA_REQUIRE(row.AccountNumber >= 0 && row.AccountNumber <= kMaxAccountNumber);
        VELMORA_REQUIRE(row.AccountLevel >= 0 && row.AccountLevel <= 4);
        VELMORA_REQUIRE(row.AccountType >= 0 && row.AccountType <= 2);
        VELMORA_REQUIRE(row.AccountKind >= 0 && row.AccountKind <= 8);
    }
    VELMORA_REQUIRE(bk.LiquidityAccountCount >= 0 && bk.LiquidityAccountCount <= kMaxLiquidityAccounts);
    for (int l = 1; l <= 4; ++l) VELMORA_REQUIRE(bk.LevelExcluded[l] == 0 || bk.LevelExcluded[l] == -1);
}

void RequireDefinitions(const Bookkeeping& bk) {
    VELMORA_REQUIRE(bk.StandardCount >= 0 && bk.StandardCount <= kMaxStandardPostings);
    VELMORA_REQUIRE(bk.LinkedMax >= 0);
    for (int d = 1; d <= bk.StandardCount; ++d) {
        const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(d)];
        VELMORA_REQUIRE(def.LinkedCount >= 0 && def.LinkedCount <= bk.LinkedMax);
        // A file that ends before the linked accounts leaves them as a
        // reset model has them: none, and no room for any.
        VELMORA_REQUIRE(def.LinkedCount == 0 || def.LinkedAccounts.size() > static_cast<std::size_t>(def.LinkedCount));
        VELMORA_REQUIRE(def.StandardHotKey >= 0 && def.StandardHotKey <= 255);
    }
    VELMORA_REQUIRE(bk.PeriodicPostingCount >= 0 && bk.PeriodicPostingCount <= kMaxPeriodicPostings);
    VELMORA_REQUIRE(bk.VatLineCount >= 2);
    const auto vatRows = static_cast<std::size_t>(bk.VatLineCount) + 1;
    VELMORA_REQUIRE(bk.VatLineText.size() == vatRows && bk.VatLineLong1.size() == vatRows &&
                    bk.VatLineLong2.size() == vatRows);
}

// What the reader accepted, the writer must write so that the reader takes
// it again; once written, a second round changes no byte.
void RequireRoundTrip(const Session& session, const Bookkeeping& bk) {
    const std::string first = StructureBytes(session, bk);
    Bookkeeping again;
    again.BookPassword = bk.BookPassword;
    VELMORA_REQUIRE(ParseStructure(first, again, session.Dates) == 0);
    const std::string second = StructureBytes(session, again);
    Bookkeeping third;
    third.BookPassword = bk.BookPassword;
    VELMORA_REQUIRE(ParseStructure(second, third, session.Dates) == 0);
    VELMORA_REQUIRE(StructureBytes(session, third) == second);
}

DateSettings DatesOf(unsigned selector) {
    static const char* const kOrders[] = {"DMY", "MDY", "YMD"};
    static const char* const kSeparators[] = {".", "/", "-", ". "};
    return {kOrders[selector % 3], kSeparators[(selector / 3) % 4]};
}

} // namespace
} // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    const Selected input = Select(data, size);
    const auto& dir = ScratchFolder::Fresh();
    WriteFileBytes(dir / "FUZZ.VLM", input.rest);

    QuietPrompter prompter;
    StatusWindow status;
    Session session(prompter, status);
    session.ProgramDir = dir;
    session.Dates = DatesOf(input.selector);
    session.Filler = [](std::size_t n) { return std::string(n, 'F'); };

    Bookkeeping bk;
    bk.BookkeepingName = "FUZZ";
    OpenedStructure opened = OpenStructureFile(session, bk);
    int refused = opened.ErrorField;
    // A protected file is read with the key the password entry would give.
    if (refused == 0 && opened.HasPassword) bk.BookPassword = FuzzKey();
    if (refused == 0) refused = ReadStructure(session, bk, opened);

    if (refused != 0) {
        VELMORA_REQUIRE(prompter.shown == 1);
        VELMORA_REQUIRE(!session.StructureLock.Held());
        VELMORA_REQUIRE(bk.AccountCount == 0 && bk.StandardCount == 0 && bk.PeriodicPostingCount == 0);
        VELMORA_REQUIRE(SaveStructureIfDirty(session, bk) == 0);
        VELMORA_REQUIRE(FileBytes(dir / "FUZZ.VLM") == input.rest);
        return 0;
    }
    VELMORA_REQUIRE(prompter.shown == 0);
    VELMORA_REQUIRE(session.StructureLock.Held());
    RequirePeriod(bk);
    RequireChart(bk);
    RequireDefinitions(bk);
    RequireRoundTrip(session, bk);
    session.StructureLock.Release();
    return 0;
}
