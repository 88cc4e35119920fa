// The child of the crash test: works on the books DEMO in the folder it is
// given, storing postings and now and then saving the structure or
// rewriting the chart (a line inserted or removed above the bank account),
// until it is killed. A posting's number and amount go to stdout only once
// the posting is on the disk (after the transaction file's sync), so that
// the test can hold the books to every posting reported stored. With
// "sales", it stores cash sales whose revenue account is linked to a VAT
// definition, each with its generated sub-posting, and nothing else.
//
//   velmora_crash_worker FOLDER SEED [sales]
#include "chart/chart_editor.h"
#include "model/structure_file.h"
#include "posting/held_postings.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"
#include "shell/open_bookkeeping.h"
#include "support/scripted_prompter.h"

#include <cstdio>
#include <random>
#include <string>

namespace velmora {
namespace {

enum ExitCode { kUsage = 2, kNotOpened = 3, kNotStored = 4, kNotSaved = 5, kChartNotRewritten = 6 };

bool StoreOne(Session& session, Bookkeeping& bk, StaleViews& views, int i) {
    const long cents = (i * 7919L) % 100000 + 1;
    const std::string twoDigits = std::to_string(100 + cents % 100).substr(1);
    PostingEntry e;
    e.PostingDateText = "15.8";
    e.PostingAmountText = std::to_string(cents / 100) + "." + twoDigits;
    e.PostingAccountText = "4000";
    e.PostingCounterText = "1000";
    e.PostingText = "Beleg " + std::to_string(i);
    if (ValidatePosting(session, bk, e, 0, 0).ErrorField != 0) return false;
    const StoreOutcome stored = StorePosting(session, bk, views, e);
    if (stored.ErrorField != 0 || !session.Transactions.Sync()) return false;
    std::printf("%d %ld\n", stored.CurrentNumber, cents * 100);
    std::fflush(stdout);
    return true;
}

// A sale and its tax go to the file together; the sale's number is
// reported once both are there.
bool StoreSale(Session& session, Bookkeeping& bk, StaleViews& views, int i) {
    PostingEntry e;
    e.PostingDateText = "16.8";
    e.PostingAmountText = std::to_string(100 + i % 900) + ".00";
    e.PostingAccountText = "1000";
    e.PostingCounterText = "3000";
    e.PostingText = "Verkauf " + std::to_string(i);
    if (ValidatePosting(session, bk, e, 0, 0).ErrorField != 0) return false;
    const LinkedPostings stored = StoreWithSubPosting(session, bk, views, e);
    if (stored.Numbers.size() != 2) return false;
    std::printf("%d %d\n", stored.Numbers[0], stored.Numbers[1]);
    std::fflush(stdout);
    return true;
}

bool SaveStructure(Session& session, Bookkeeping& bk, int i) {
    AccountRow& cash = bk.Accounts[static_cast<std::size_t>(FindAccount(bk, 1000))];
    cash.AccountName = "Kasse " + std::to_string(i);
    bk.StructureDirty = 1;
    return WriteStructure(session, bk) == 0;
}

// Every stored position moves by one row, in all four stores.
bool RewriteChart(Session& session, Bookkeeping& bk) {
    const bool emptyLine = bk.Accounts[3].AccountName.empty();
    ChartEditor editor(session, bk);
    if (editor.SelectRow(3).ErrorField != 0) return false;
    if ((emptyLine ? editor.RemoveLine() : editor.InsertLine()).ErrorField != 0) return false;
    return editor.Close().Closed;
}

int Work(const char* folder, unsigned seed, bool sales) {
    test::ScriptedPrompter prompter;
    StatusWindow status;
    Session session(prompter, status);
    session.ProgramDir = folder;
    session.Dates = DateSettings{"DMY", "."};
    session.Filler = [](std::size_t n) { return std::string(n, 'F'); };
    Bookkeeping bk;
    if (OpenBookkeeping(session, bk, "DEMO.VLM", {}).ErrorField != 0) return kNotOpened;
    StaleViews views;
    std::mt19937 random(seed);
    for (int i = 1; i <= 100000; ++i) {
        if (sales) {
            if (!StoreSale(session, bk, views, i)) return kNotStored;
            continue;
        }
        if (!StoreOne(session, bk, views, i)) return kNotStored;
        const unsigned next = random() % 8;
        if (next == 0 && !SaveStructure(session, bk, i)) return kNotSaved;
        if (next == 1 && !RewriteChart(session, bk)) return kChartNotRewritten;
    }
    return 0;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    const bool sales = argc == 4 && std::string(argv[3]) == "sales";
    if (argc != 3 && !sales) return velmora::kUsage;
    return velmora::Work(argv[1], static_cast<unsigned>(std::stoul(argv[2])), sales);
}
