// velmora-cli periodic: the periodic postings as their list shows them,
// defined and deleted with the windows' checks. velmora-cli due: the
// periodic postings due as of today, entered with --yes as answering Yes
// does. No other command enters them: opening books here is answering No.
#include "cli/cli.h"
#include "model/periodic_intervals.h"
#include "model/structure_file.h"
#include "model/transaction_record.h"
#include "model/windows1252.h"
#include "posting/due_postings.h"
#include "posting/periodic_table.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

// Printed whole after every usage error of periodic: a failed split, a positional count other than
// one, --add with --remove, or an unreadable --remove, --slot or --interval value.
constexpr const char* kPeriodicUsage =
    "velmora-cli: periodic takes NAME, and at most one of\n"
    "  --add --first D --amount A --account N --counter N --text T --interval CODE|NAME [--slot N]\n"
    "  --remove SLOT\n"
    "(intervals: 1 daily, 2 weekly, 3 2-weekly, 4 monthly, 5 \"at end of month\", 6 2-monthly,\n"
    " 7 3-monthly, 8 4-monthly, 9 6-monthly)\n";
// DueCommand prints this after the split's own error text, or alone when only the positional count
// is wrong.
constexpr const char* kDueUsage = "velmora-cli: due takes NAME [--today DATE] [--yes]\n";

// Header of the last column, which PrintTable fills from entry 6 of each slot's table.
constexpr Text3 kLastEnteredHeader{"Zuletzt verbucht", "Last entered", "Derni\xE8re saisie"};
// Written to err both by the listing and by the --yes run when the reference date lies before the
// period.
constexpr Text3 kBeforePeriod{"Die Buchungsperiode hat noch nicht begonnen: nichts ist f\xE4llig.",
                              "The accounting period has not begun yet: nothing is due.",
                              "La p\xE9riode comptable n'a pas encore commenc\xE9: rien n'est \xE9" "chu."};
// Only the listing reports this case; the entering run reports nothing but BeforePeriod.
constexpr Text3 kAfterPeriodDue{"Das Datum liegt nach dem Ende der Buchungsperiode: f\xE4llig ist alles bis zu "
                                "ihrem letzten Tag.",
                                "The date lies after the end of the accounting period: everything up to its last "
                                "day is due.",
                                "La date est post\xE9rieure \xE0 la fin de la p\xE9riode comptable: tout est \xE9" "chu "
                                "jusqu'\xE0 son dernier jour."};
// TodayOf shows this when 29 February is typed for a year that is not a leap year.
constexpr Text3 kNoSuchDay{"Diesen Tag gibt es in diesem Jahr nicht.", "That year has no such day.",
                           "Cette ann\xE9" "e n'a pas ce jour."};
// AddPeriodic shows this when no --slot is given and no slot from 1 to kMaxPeriodicPostings is
// empty.
constexpr Text3 kNoEmptySlot{"Die Liste hat keine leere Zeile mehr.", "The list has no empty line left.",
                             "La liste n'a plus de ligne vide."};

// The whole text must be a decimal integer in 1..kMaxPeriodicPostings: "3" gives 3, while "3x",
// "0", "-1", " 3" and "" are refused.
bool SlotOf(const std::string& text, int& slot) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), slot);
    return ec == std::errc() && end == text.data() + text.size() && slot >= 1 && slot <= kMaxPeriodicPostings;
}

// The books keep Windows-1252 text; everything printed goes through this to come out as UTF-8.
std::string Utf8(const std::string& text) { return Utf8From1252(text); }

// Tab-separated output: the caption, a header row led by "#", then one row per slot with its
// number first, so the numbers printed are the ones --remove and --slot take.
void PrintTable(const Bookkeeping& bk, UiLanguage lang, std::ostream& out) {
    out << Utf8(Pick(lang, kPeriodicListCaption)) << "\n#";
    for (int c = 0; c <= 5; ++c) out << "\t" << Utf8(PeriodicListHeader(lang, c));
    out << "\t" << Utf8(Pick(lang, kLastEnteredHeader)) << "\n";
    // Slots are 1-based indexes into Periodics; slots whose row shows nothing are skipped, so
    // printed numbers can have gaps.
    for (int slot = 1; slot <= bk.PeriodicPostingCount; ++slot) {
        const PeriodicListRow r = PeriodicListRowOf(bk, slot, lang);
        if (!r.ShowsSomething()) continue;
        out << slot << "\t" << Utf8(r.FirstDate) << "\t" << Utf8(r.Amount) << "\t" << Utf8(r.Account) << "\t"
            << Utf8(r.CounterAccount) << "\t" << Utf8(r.Text) << "\t" << Utf8(r.Interval) << "\t"
            << Utf8(bk.Periodics[static_cast<std::size_t>(slot)].PeriodicPostingTable[6]) << "\n";
    }
}

// Converts the typed fields, checks the text length and interval, picks a slot, then defines it;
// only a successful definition prints the slot number.
int AddPeriodic(Session& session, Bookkeeping& bk, const CommandArguments& split, std::ostream& out,
                std::ostream& err) {
    PeriodicFields typed;
    // Each option is paired with the field it fills, so one loop converts all five.
    const std::pair<const char*, std::string*> fields[] = {
        {"--first", &typed.FirstDate}, {"--amount", &typed.Amount}, {"--account", &typed.Account},
        {"--counter", &typed.CounterAccount}, {"--text", &typed.Text}};
    for (const auto& [name, text] : fields) {
        const auto given = split.Values.find(name);
        // An absent option leaves its field an empty string for the save's own checks; a present
        // one must convert to the code page.
        std::optional<std::string> converted = given == split.Values.end() ? std::string() : Utf8To1252(given->second);
        if (!converted) {
            err << "velmora-cli: " << name << " holds a character the books cannot keep\n";
            return kRefused;
        }
        *text = std::move(*converted);
    }
    // After conversion to the single-byte code page, size() counts characters, so the limit is
    // checked in characters.
    if (typed.Text.size() > kPostingTextSize) {
        err << "velmora-cli: the text has " << typed.Text.size() << " characters; at most " << kPostingTextSize
            << " are kept\n";
        return kRefused;
    }
    const auto interval = split.Values.find("--interval");
    // An unknown interval code or name is a usage error rather than a refusal.
    if (interval != split.Values.end()) {
        const std::optional<int> code = IntervalNamed(interval->second);
        if (!code) {
            err << kPeriodicUsage;
            return kUsage;
        }
        typed.Interval = *code;
    }
    // Zero means no slot chosen yet; valid slots start at 1.
    int slot = 0;
    // A slot given with --slot is used as given, empty or not; the definition's own checks decide.
    if (const auto given = split.Values.find("--slot"); given != split.Values.end()) {
        if (!SlotOf(given->second, slot)) {
            err << kPeriodicUsage;
            return kUsage;
        }
    } else {
        // The loop stops at the first empty slot: with slots 1 and 2 in use and 3 empty, slot is
        // 3.
        for (int s = 1; s <= kMaxPeriodicPostings && slot == 0; ++s)
            if (IsEmptyPeriodicSlot(bk.Periodics[static_cast<std::size_t>(s)])) slot = s;
        if (slot == 0) {
            ShowError(session.prompter, session.Language, kNoEmptySlot);
            return kRefused;
        }
    }
    // The short-circuit means the save runs only once the definition has begun; any field other
    // than None from the save is a refusal.
    if (!BeginPeriodicDefinition(session, bk, slot) ||
        SavePeriodicDefinition(session, bk, slot, typed, false) != PeriodicField::None)
        return kRefused;
    out << slot << "\n";
    return kOk;
}

// --today as the user's full date, or today.
std::optional<CalendarDate> TodayOf(Session& session, const CommandArguments& split) {
    // Without --today the system date is the reference date.
    const auto given = split.Values.find("--today");
    if (given == split.Values.end()) return SystemCalendarDate();
    // Any day of any year: the 29th of February is judged by the year typed,
    // not by the period's.
    const DateCheck check{session.Dates, PeriodMonths{1, 12, 0, "00", "00"}, session.Language, session.prompter};
    const FullDate date = ParseFullDate(given->second, check);
    // A date the parse refuses yields nullopt, which DueCommand turns into kUsage.
    if (date.ErrorField != 0) return std::nullopt;
    const int typed = RoundToInteger(NumericValue(date.YearText));
    // A year of up to two digits takes the century text: "24" with century "20" gives 2024, while
    // "2024" is taken as it is.
    const int year = date.YearText.size() > 2 ? typed : RoundToInteger(NumericValue(date.CenturyText)) * 100 + typed;
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (date.Month == 2 && date.Day == 29 && !leap) {
        ShowError(session.prompter, session.Language, kNoSuchDay);
        return std::nullopt;
    }
    return CalendarDate{year, date.Month, date.Day};
}

// The notes on the reference date go to err, so out carries only the due rows.
void PrintDue(Session& session, const Bookkeeping& bk, const DuePlan& plan, std::ostream& out, std::ostream& err) {
    if (plan.Reference == DueReference::BeforePeriod) err << Utf8(session.Text(kBeforePeriod)) << "\n";
    if (plan.Reference == DueReference::AfterPeriod) err << Utf8(session.Text(kAfterPeriodDue)) << "\n";
    for (const DueStep& step : plan.Steps) {
        // Steps that carry no posting are left out; each printed row is the date, table entries 2
        // to 5 and the slot.
        if (!step.Posting) continue;
        const MonthDay md = DecodeDayCode(step.DayCode);
        const auto& t = bk.Periodics[static_cast<std::size_t>(step.Slot)].PeriodicPostingTable;
        out << Utf8(FormatShortDate(md.Day, md.Month, session.Dates)) << "\t" << Utf8(t[2]) << "\t" << Utf8(t[3])
            << "\t" << Utf8(t[4]) << "\t" << Utf8(t[5]) << "\t" << step.Slot << "\n";
    }
}

} // namespace

// Lists the periodic postings, or with --add or --remove changes one slot and saves the structure.
int PeriodicCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--add",     "--remove", "--first", "--amount",   "--account",
                                        "--counter", "--text",   "--slot",  "--interval"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kPeriodicUsage;
        return kUsage;
    }
    // --add is a flag while --remove carries the slot, which is parsed below before the books are
    // opened.
    const bool add = split.Flags.count("--add") != 0, remove = split.Values.count("--remove") != 0;
    int slot = 0;
    // Every usage error is caught here, before anything is opened.
    if (split.Positional.size() != 1 || (add && remove) || (remove && !SlotOf(split.Values.at("--remove"), slot))) {
        err << kPeriodicUsage;
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    // Only a change opens the books for writing; the listing opens them read-only.
    const bool change = add || remove;
    if (int status = OpenNamedBookkeeping(named, session, bk, change ? OpenMode::ReadWrite : OpenMode::ReadOnly);
        status != kOk)
        return status;
    int status = kOk;
    if (add) status = AddPeriodic(session, bk, split, out, err);
    else if (remove) DeletePeriodicSlot(bk, slot);
    else PrintTable(bk, session.Language, out);
    // The structure is saved only when everything before it succeeded; a failed save turns the
    // result into kFileProblem.
    if (status == kOk && SaveStructureIfDirty(session, bk) != 0) status = kFileProblem;
    // Reached on every path after a successful open, so the books are closed whatever the status.
    CloseBookkeeping(session, bk);
    return status;
}

int DueCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    // The "velmora-cli:" line is printed only when the split gave an error text.
    if (!SplitCommandArguments(options.Arguments, {"--today"}, split, error) || split.Positional.size() != 1) {
        err << (error.empty() ? "" : "velmora-cli: " + error + "\n") << kDueUsage;
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    // Only --yes opens the books for writing; without it the due postings are listed.
    if (int status = OpenNamedBookkeeping(named, session, bk, options.Yes ? OpenMode::ReadWrite : OpenMode::ReadOnly);
        status != kOk)
        return status;
    int status = kOk;
    const std::optional<CalendarDate> today = TodayOf(session, split);
    // A refused --today gives kUsage, and the books are still closed below.
    if (!today) {
        status = kUsage;
    } else if (!options.Yes) {
        PrintDue(session, bk, FindDuePostings(session, bk, *today), out, err);
    } else {
        // --yes is the answer to the question, which is not asked here; the
        // notice where to find the postings has no form to point to either.
        bk.Views.AutoEntryConfirmed = 1;
        // No views are open here, so nothing gathered in this is used.
        StaleViews views;
        const DueRunResult run = EnterDuePeriodicPostings(session, bk, views, *today);
        if (run.Reference == DueReference::BeforePeriod) err << Utf8(session.Text(kBeforePeriod)) << "\n";
        for (const std::int32_t number : run.Numbers) out << number << "\n";
        // A write failure outranks a full journal or skipped slots, which outrank success; the
        // numbers already entered are printed whatever the status.
        status = run.WriteFailed ? kFileProblem : (run.CapacityReached || !run.SkippedSlots.empty()) ? kRefused : kOk;
        // Sync and the structure save run even after a refusal, so postings entered before it
        // reach the file; if Sync fails, the save is not tried.
        if (!session.Transactions.Sync() || SaveStructureIfDirty(session, bk) != 0) status = kFileProblem;
    }
    CloseBookkeeping(session, bk);
    return status;
}

} // namespace velmora::cli
