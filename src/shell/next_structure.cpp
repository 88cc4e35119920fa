// Reading the structure of an existing next-period bookkeeping for an
// update, and taking over what the next period keeps of its own.
#include "model/structure_file.h"
#include "model/books_commit.h"
#include "model/text_items.h"
#include "shell/carry_forward.h"

namespace velmora {
namespace {

constexpr Text3 kUnreadable{"Die Strukturdatei kann nicht gelesen werden:", "The structure file cannot be read:",
                            "Le fichier de structure ne peut pas \xEAtre lu:"};

// Checks lines 1 to 3 as opening a structure file does; throws ItemDamage.
void ReadHead(const std::string& bytes, std::string& keyLine) {
    ItemReader in(bytes);
    if (!in.NextIsText() || in.Text() != kStructureMagic) in.Damaged("not a structure file");
    keyLine = in.Text();
    const std::int64_t length = in.Number(INT32_MIN, INT32_MAX);
    if (keyLine.size() < kKeyLineFillerLength || length < 0 || (keyLine.size() > kKeyLineFillerLength && length == 0))
        in.Damaged("password line");
}

bool SameChart(const Bookkeeping& a, const Bookkeeping& b) {
    if (a.ClassBounds != b.ClassBounds || a.AccountCount != b.AccountCount) return false;
    for (int p = 1; p <= a.AccountCount; ++p) {
        const AccountRow& x = a.Accounts[static_cast<std::size_t>(p)];
        const AccountRow& y = b.Accounts[static_cast<std::size_t>(p)];
        if (x.AccountNumber != y.AccountNumber || x.AccountLevel != y.AccountLevel) return false;
    }
    return true;
}

} // namespace

NextStructure ReadNextStructure(Session& session, const Bookkeeping& open, const std::string& nextName,
                                const PasswordEntry& askPassword) {
    NextStructure next;
    next.ErrorField = 1;
    next.Name = nextName;
    const auto file = BookkeepingFile(session, nextName, ".VLM");
    // Held until the update is written: nobody may work in the next period meanwhile.
    next.Unavailable = true; // until it is read
    switch (next.Lock.Acquire(file)) {
    case FileLock::Outcome::Locked: break;
    case FileLock::Outcome::InUse: ShowNotice(session.prompter, session.Language, kBookkeepingInUse); return next;
    default: ShowError(session.prompter, session.Language, session.Text(kUnreadable) + "\n" + file.string()); return next;
    }
    // A rewrite of the next period that a crash interrupted is completed
    // (or taken back) before it is read.
    if (RecoverBooks(session, nextName, next.Lock) != 0) {
        next.Lock.Release();
        return next;
    }
    std::string bytes;
    if (!ReadWholeDescriptor(next.Lock.Descriptor(), bytes)) {
        next.Lock.Release();
        ShowError(session.prompter, session.Language, session.Text(kUnreadable) + "\n" + file.string());
        return next;
    }
    std::string keyLine;
    try {
        ReadHead(bytes, keyLine);
    } catch (const ItemDamage& damage) {
        next.Lock.Release();
        ShowError(session.prompter, session.Language,
                  DamagedStructureText(session, file.filename().string(), damage.line));
        return next;
    }
    // The key line is a verifier, not the password: a line made by the
    // same hash as the open one's (a period carried forward from it) means
    // the same password; another one must be typed.
    ScramblingKey key;
    if (keyLine.size() > kKeyLineFillerLength) {
        std::optional<ScramblingKey> known = KeyOfSamePassword(keyLine, open.PasswordKeyLine, open.BookPassword);
        if (!known && askPassword) known = askPassword(keyLine);
        if (!known) {
            next.Lock.Release();
            next.Unavailable = false; // no password given: nothing wrong with the files
            return next;
        }
        key = *known;
    }
    next.BookPassword = key;
    next.PasswordKeyLine = keyLine;
    next.Books.BookkeepingName = nextName;
    next.Books.BookPassword = key;
    next.Books.PasswordKeyLine = keyLine;
    if (const int line = ParseStructure(bytes, next.Books, session.Dates); line != 0) {
        next.Lock.Release();
        ShowError(session.prompter, session.Language, DamagedStructureText(session, file.filename().string(), line));
        return next;
    }
    if (!SameChart(open, next.Books)) {
        next.Lock.Release();
        next.ChartsDiffer = true;
        next.Unavailable = false;
        return next;
    }
    next.ErrorField = 0;
    return next;
}

void TakeOverNextStructure(Bookkeeping& bk, const Bookkeeping& next) {
    bk.LiquidityAccountCount = next.LiquidityAccountCount;
    bk.LiquidityAccount = next.LiquidityAccount;
    for (int p = 1; p <= bk.AccountCount; ++p)
        bk.Accounts[static_cast<std::size_t>(p)].AccountPlanFixed = next.Accounts[static_cast<std::size_t>(p)].AccountPlanFixed;
    // The definitions themselves; their linked accounts are stored after the
    // point where the next period's file is no longer taken over.
    bk.StandardCount = next.StandardCount;
    for (std::size_t d = 1; d < bk.Standards.size(); ++d) {
        bk.Standards[d].StandardPosting = next.Standards[d].StandardPosting;
        bk.Standards[d].StandardHotKey = next.Standards[d].StandardHotKey;
        bk.Standards[d].StandardType = next.Standards[d].StandardType;
    }
    bk.LevelExcluded = next.LevelExcluded;
    bk.PlanFileReady = next.PlanFileReady;
    bk.NoDebtors = next.NoDebtors;
    bk.NoCreditors = next.NoCreditors;
    bk.ClassLineCount = next.ClassLineCount;
    bk.SummarizedLineCount = next.SummarizedLineCount;
    bk.OvertypeMode = next.OvertypeMode;
    bk.TextOptional = next.TextOptional;
    bk.PeriodicPostingCount = next.PeriodicPostingCount;
    bk.Periodics = next.Periodics;
    bk.SheetRecalcHintOff = next.SheetRecalcHintOff;
}

} // namespace velmora
