#pragma once
// The one open bookkeeping: identity, period, chart of accounts with running
// balances, the posting index, the definitions kept with the structure and
// the save flags. Every window and evaluation reads and writes this object;
// it is passed by reference, never held globally.
#include "model/currency.h"
#include "model/report_key.h"
#include "model/scrambling_key.h"
#include "model/dates.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kMaxAccounts = 1000;          // rows 1..1000, row 1001 for the editor
inline constexpr int kMaxStandardPostings = 200;
inline constexpr int kMaxPeriodicPostings = 200;
inline constexpr int kMaxLiquidityAccounts = 14;
inline constexpr int kMaxTransactions = 32700;
inline constexpr std::int32_t kMaxAccountNumber = 999999;

// Account kinds 1..8 (0 in an empty row).
enum AccountKindCode : std::int16_t {
    kAsset = 1, kDebtor = 2, kLiability = 3, kCreditor = 4,
    kExpense = 5, kRevenue = 6, kInterim = 7, kCapital = 8,
};

struct AccountRow {
    std::int32_t AccountNumber = 0; // 0 = empty row
    std::string AccountName;
    std::int16_t AccountLevel = 0;  // 1..4, 4 = detail level
    std::int16_t AccountType = 0;   // 1 group, 2 detail
    std::int16_t AccountKind = 0;   // AccountKindCode
    std::int16_t AccountMemoFlag = 0;
    std::int16_t AccountCarryFlag = 0;
    std::int16_t AccountPlanFixed = 0; // expense and revenue rows: 1 "Fix", 0 "Variabel"
    Currency AccountBalance;           // not stored: rebuilt from the postings
};

// One side of a dated posting (see the index invariant in Bookkeeping).
struct IndexEntry {
    std::int16_t IndexDay = 0;            // period-relative day 1..372
    std::int16_t IndexAccount = 0;        // table position; readers take the absolute value
    std::int16_t IndexCounterAccount = 0; // the other side; readers take the absolute value
    std::int32_t IndexRecord = 0;         // record number, negative for the counter-account side
};

// The run of index entries of one account in an account-ordered index:
// entries BlockFirst..BlockLast, or NotFound = 1 when it has none.
struct AccountBlock {
    std::int32_t BlockFirst = 0;
    std::int32_t BlockLast = 0;
    int NotFound = 0;
};

struct StandardDefinition {
    std::array<std::string, 6> StandardPosting; // fields 1..5
    std::int16_t StandardHotKey = 0;            // character code of its Ctrl letter, 0 = none
    std::int16_t StandardType = 0;
    std::int32_t TaxAccountOfDef = 0;
    std::int16_t LinkedCount = 0;
    std::vector<std::int32_t> LinkedAccounts;   // positions 1..LinkedMax
};

struct PeriodicDefinition {
    std::array<std::string, 7> PeriodicPostingTable; // fields 1..6; 1 and 6 are dates
    std::int16_t Interval = 0;
};

// What the views and the posting form keep between uses; cleared when
// another bookkeeping is opened so that nothing of the old one shows.
struct ViewState {
    int CurrentViewAccount = 0;
    std::string ViewDateFromText;
    std::string ViewDateToText;
    std::string BalanceSheetKeyDate;
    std::array<std::string, 6> PostingFormFields; // date, amount, account, counter-account, text
    int LastValidationError = 0;
    int AutoEntryConfirmed = 0;
    // The account sheet's selection, offered again at its next opening.
    velmora::ReportKey ReportKey = velmora::ReportKey::None; // the account sheet's selection last chosen
    int SelectedMonth = 0;          // calendar month of the month lists; 0 = not yet chosen
    std::string AccountNumberInput; // the account number last typed
    std::int32_t SearchHitNumber = 0; // posting the search asks the account sheet to show; 0 = none
    // The range of the VAT pre-declaration's values, offered again at its next opening.
    std::string VatFromDateText;
    std::string VatToDateText;
};

struct Bookkeeping {
    // 1. Identity and protection
    std::string BookkeepingName;   // "" while none is open
    ScramblingKey BookPassword;    // the scrambling key, kept only in memory
    std::string PasswordKeyLine;   // line 2 of the structure file

    // 2. Accounting period
    std::int16_t PeriodStartDay = 0, PeriodStartMonth = 0;
    std::string PeriodStartYearText, PeriodStartCentury;
    std::int16_t PeriodStartCode = 0, PeriodFirstMonthCode = 0;
    std::int16_t PeriodEndDay = 0, PeriodEndMonth = 0;
    std::string PeriodEndYearText, PeriodEndCentury;
    std::int16_t PeriodEndCode = 0;
    std::string PeriodStartText, PeriodEndText;
    int PeriodMissing = 0;
    std::int16_t LastCompleteMonth = 0;
    std::string LastCompleteMonthText;
    int LastMonthAsked = 0;
    std::int16_t StrictMode = 0;
    std::string PrintHeaderText;

    // 3. Chart of accounts (positions 1..AccountCount; 0 and 1001 spare)
    std::vector<AccountRow> Accounts = std::vector<AccountRow>(kMaxAccounts + 2);
    std::int16_t AccountCount = 0;
    std::array<std::int16_t, 13> ClassBounds{}; // 1..12
    std::int16_t CapitalAccount = 0;
    std::int16_t InterimAccount = 0;
    std::int16_t NoDebtors = 0, NoCreditors = 0;
    std::array<std::int16_t, 5> LevelExcluded{}; // 1..4: 0 usable, -1 not

    // 4. Postings and the posting index (entries 1..IndexCount(); entry 0 unused)
    std::int32_t TransactionCount = 0;
    std::vector<IndexEntry> PostingIndex = std::vector<IndexEntry>(1);
    // Records that loading left out as damaged: none of the balances holds
    // them, so nothing may be carried on from these books until they are
    // repaired (marked deleted).
    std::vector<std::int32_t> DamagedRecords;
    int PostingsDirty = 0;
    // Every account's run of entries, by table position, as EnsureAccountOrder
    // last left the index (see AccountEntries); built for the IndexCount
    // noted, -1 = not built.
    std::vector<AccountBlock> AccountBlocks;
    std::int32_t AccountBlocksIndexCount = -1;

    // 5. Definitions kept with the structure
    std::int16_t StandardCount = 0;
    std::vector<StandardDefinition> Standards = std::vector<StandardDefinition>(kMaxStandardPostings + 1);
    std::int16_t LinkedMax = 0;
    std::int16_t PeriodicPostingCount = 0;
    std::vector<PeriodicDefinition> Periodics = std::vector<PeriodicDefinition>(kMaxPeriodicPostings + 1);
    std::int16_t VatLineCount = 0;
    std::vector<std::string> VatLineText = std::vector<std::string>(1);
    std::vector<std::int32_t> VatLineLong1 = std::vector<std::int32_t>(1);
    std::vector<std::int32_t> VatLineLong2 = std::vector<std::int32_t>(1);
    std::int16_t LiquidityAccountCount = 0;
    std::array<std::int32_t, kMaxLiquidityAccounts + 1> LiquidityAccount{};

    // 6. Options and cached layout values
    std::int16_t OvertypeMode = 0;
    std::int16_t TextOptional = 0;
    std::int16_t SheetRecalcHintOff = 0;
    std::int16_t PlanFileReady = 0;
    std::array<std::array<std::int16_t, 5>, 5> ClassLineCount{}; // [class 1..4][level 1..4]
    std::array<std::int16_t, 3> SummarizedLineCount{};          // 1 assets, 2 liabilities
    std::int16_t ReservedStructItem = 0;

    // 7. Save control
    int StructureDirty = 0;
    // Rows of the chart moved in the chart editor and not yet carried into
    // the transaction, memo and planning files: until then the structure
    // file must not be written on its own, or the stores' positions would
    // name other accounts. Only the editor's closing writes it, with them.
    bool AccountPositionsMoved = false;

    // Views and forms
    ViewState Views;

    std::int32_t IndexCount() const { return static_cast<std::int32_t>(PostingIndex.size()) - 1; }
};

// Empties the model before another bookkeeping is created or loaded. The
// period's day, month and code fields and the password are left: the
// structure reader or the period dialog always overwrite them.
void ResetBookkeeping(Bookkeeping& bk);

// First position 1..AccountCount holding the number, 0 when none.
int FindAccount(const Bookkeeping& bk, std::int32_t accountNumber);

// The run of index entries of one account in an account-ordered index,
// searched from the entry after the previous BlockLast (0 = from the start).
AccountBlock FindAccountBlock(const Bookkeeping& bk, int position, std::int32_t previousBlockLast = 0);

// Day code <-> period-relative day number (1..372, chronological).
int DayCodeToRelative(const Bookkeeping& bk, int dayCode);
int RelativeToDayCode(const Bookkeeping& bk, int relativeDay);

struct MonthDay {
    int Month = 0;
    int Day = 0;
};
MonthDay DecodeDayCode(int dayCode);
MonthDay DecodeEntryDate(const Bookkeeping& bk, const IndexEntry& entry);

void ResizeVatLines(Bookkeeping& bk);
void ResizeLinkedAccounts(Bookkeeping& bk, int newLinkedMax);

// The period as the date checks see it.
PeriodMonths PeriodMonthsOf(const Bookkeeping& bk);

// A text typed or read in: control characters (line ends, tabs, escape,
// DEL) become blanks. In a posting text, a name or a header they would
// break the rows of every listing, export and file made of it.
std::string PlainText(std::string text);

// A text the structure file keeps may not hold a double quote (the format
// has no escape for it): a quote is kept as a single quote instead; and it
// is a plain text.
std::string KeepableText(std::string text);

} // namespace velmora
