/*
 * Derives the first and last chart row of each account class from the rows' kinds, refuses a
 * second interim or capital account, checks the class order and the debtor and creditor blocks,
 * and on closing stores the bounds and the flags derived from them. ComputeClassRanges builds a
 * ClassRanges that ClassOrderHolds and the block checks read and StoreClassStructure copies. A
 * ClassRanges with ErrorField 5 was returned early and its remaining bounds are unset. Every
 * message goes through the session's prompter with an exclamation icon and an OK button.
 */
#include "chart/chart_classes.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace velmora {
namespace {

// Each Text3 holds the German, English and French text; session.Text picks one for the session.
constexpr Text3 kOnlyOneInterim{"Nur ein Sammelkonto zul\xE4ssig", "Only one interim account permitted. ",
                                "Seulement un compte 'int\xE9rim' n'est permis."};
constexpr Text3 kOnlyOneCapital{"Nur ein Startkapitalkonto zul\xE4ssig", "Only one capital account permitted.",
                                "Seulement un compte 'capital' n'est permis."};
constexpr Text3 kNotAllClasses{
    "Es wurden nicht alle Kontenklassen (Aktiven, Passiven, Aufwand, Ertrag) definiert.",
    "Not all main account classes (assets, liabilities, expense, revenue) have been defined.",
    "Vous n'avez pas d\xE9" "fini toutes les classes de compte (actif, passif, d\xE9penses, revenu)."};
constexpr Text3 kNoCapital{
    "Es wurde kein Startkapitalkonto definiert. Ohne dieses Passiv-Konto k\xF6nnen Sie die Buchhaltung nicht "
    "er\xF6" "ffnen.",
    "The capital account has not been defined. Without that account, you cannot proceed with setting up the new "
    "system.",
    "Le compte 'capital' n'a pas \xE9t\xE9 d\xE9" "fini. Sans ce compte, vous n'allez pas pouvoir continuer \xE0 "
    "\xE9tablir une nouvelle comptabilit\xE9."};
constexpr Text3 kNoInterim{
    "Es wurde kein Sammelkonto definiert. VELMORA kann Sie bei der Eingabe von Sammelbuchungen nicht "
    "unterst\xFCtzen.",
    "The interim account has not been defined. VELMORA cannot assist you when entering split transactions.",
    "Le compte 'int\xE9rim' n'a pas \xE9t\xE9 d\xE9" "fini. VELMORA ne va pas \xEAtre capable de vous assister pour "
    "la saisie de transactions partag\xE9" "es."};
// The level warning is three pieces around the level number, which is
// written with the blank a printed positive number has (" 1").
constexpr Text3 kLevelWarning1{"Kontengruppen der Stufe", "Level", "Des comptes du niveau"};
constexpr Text3 kLevelWarning2{
    " wurden nicht in allen Kontenklassen (Aktiven, Passiven, Aufwand, Ertrag) verwendet. Damit Sie die Stufe",
    " account groups have not been defined for all main account classes (assets, liabilities, expense, "
    "revenue). If you want to display the balance sheet and the income statement for level",
    " n'ont pas \xE9t\xE9 d\xE9" "finis pour toutes les classes de compte principales (actif, passif, d\xE9pense, "
    "revenu). Si vous voulez que le bilan et le compte de r\xE9sultat puissent \xEAtre pr\xE9sent\xE9s dans le "
    "d\xE9tail correspondant au niveau"};
constexpr Text3 kLevelWarning3{
    " zur Gliederung von Bilanz und Erfolgsrechnung verwenden k\xF6nnen, m\xFCssen Sie diese Stufe in allen "
    "Kontenklassen verwenden.",
    " only, you must use that level in all main account classes.",
    ", vous devez utiliser ce niveau dans toutes les classes principales."};

// The title is translated here; the text must already be in the session's language.
void Show(Session& session, const std::string& text, const Text3& title) {
    session.prompter.Show({text, session.Text(title), MessageIcon::Exclamation, MessageButtons::Ok});
}

// Takes a 1-based row; callers keep p within 1..AccountCount, since nothing here checks it.
int KindAt(const Bookkeeping& bk, int p) { return bk.Accounts[static_cast<std::size_t>(p)].AccountKind; }

// The first bound of the class a kind belongs to; 0 for a row of no class.
int FirstBoundOfKind(int kind) {
    const int accountClass = ClassOfKind(kind);
    // Class c has its first bound at 2c-1 and its last at 2c; for example liabilities (2) give
    // kFirstLiability 3, and 3+1 is kLastLiability.
    return accountClass == 0 ? 0 : 2 * accountClass - 1;
}

// Refuses the second account of a kind that may occur once. The row being
// entered is the newcomer; the account that was there first (which may
// carry postings) keeps its kind. Only a chart that came with two such
// accounts loses the later one's kind, so that it can be corrected at all.
int RefuseSecond(Session& session, Bookkeeping& bk, int kind, int found, int enteredRow, const Text3& message) {
    Show(session, session.Text(message), kErrorTitle);
    // The entered row counts only when it lies in the chart and has the kind itself. With interim
    // accounts at rows 5 and 20, entering row 5 clears row 5, while entering row 30 clears row 20.
    const bool enteredIsIt = enteredRow >= 1 && enteredRow <= bk.AccountCount && KindAt(bk, enteredRow) == kind;
    const int cleared = enteredIsIt ? enteredRow : found;
    bk.Accounts[static_cast<std::size_t>(cleared)].AccountKind = 0;
    return cleared;
}

// The first matching row sets the block's first bound, and every match moves its last bound. The
// block therefore spans first to last debtor even with other kinds between them, which BlockHolds
// then checks. When the class is absent, the block stays 0.
void FindBlock(const Bookkeeping& bk, ClassRanges& r, int kind, int first, int last, int blockFirst) {
    if (r[first] == 0) return;
    for (int p = r[first]; p <= r[last]; ++p) {
        if (KindAt(bk, p) != kind) continue;
        if (r[blockFirst] == 0) r.Bounds[static_cast<std::size_t>(blockFirst)] = static_cast<std::int16_t>(p);
        r.Bounds[static_cast<std::size_t>(blockFirst + 1)] = static_cast<std::int16_t>(p);
    }
}

bool BlockHolds(const Bookkeeping& bk, const ClassRanges& r, int kind, int blockFirst) {
    // An absent block has nothing to break.
    if (r[blockFirst] == 0) return true;
    for (int p = r[blockFirst]; p <= r[blockFirst + 1]; ++p)
        if (!MayStandInBlock(KindAt(bk, p), kind)) return false;
    return true;
}

// a must not stand below any of the others (absent bounds are not compared).
bool NotBelow(int a, std::initializer_list<int> others) {
    // For example a=5 with others {7, 0} fails, because 5 lies below 7; the 0 is skipped.
    if (a == 0) return true;
    for (int b : others)
        if (b != 0 && a < b) return false;
    return true;
}

// The interim account belongs to no class, so the bounds are stretched to take it in. Standing
// before the assets, it becomes their first row; standing in a gap between two classes, it becomes
// the earlier class's last row. For example, with assets at 1..10, liabilities at 12..20 and the
// interim account at 11, kLastAsset becomes 11. Only the first matching case applies, and an
// interim account inside a class changes nothing.
void WidenForInterim(Bookkeeping& bk) {
    auto& cb = bk.ClassBounds;
    const int i = bk.InterimAccount;
    auto between = [i](int below, int above) { return below != 0 && above != 0 && below < i && i < above; };
    if (cb[kFirstAsset] != 0 && i < cb[kFirstAsset])
        cb[kFirstAsset] = static_cast<std::int16_t>(i);
    else if (between(cb[kLastAsset], cb[kFirstLiability]))
        cb[kLastAsset] = static_cast<std::int16_t>(i);
    else if (between(cb[kLastLiability], cb[kFirstExpense]))
        cb[kLastLiability] = static_cast<std::int16_t>(i);
    else if (between(cb[kLastExpense], cb[kFirstRevenue]))
        cb[kLastExpense] = static_cast<std::int16_t>(i);
}

// Which levels each of the four main classes uses, and the warning for a
// group level that some classes use and others do not: such a level cannot
// structure the balance sheet and income statement.
void NoteLevelUsage(Session& session, Bookkeeping& bk) {
    // Indexed [class][level]; index 0 of each is unused.
    bool used[5][5] = {};
    for (int c = 1; c <= 4; ++c) {
        const int first = bk.ClassBounds[static_cast<std::size_t>(2 * c - 1)];
        const int last = bk.ClassBounds[static_cast<std::size_t>(2 * c)];
        if (first == 0 || last == 0) continue;
        for (int p = first; p <= last; ++p) {
            const int level = bk.Accounts[static_cast<std::size_t>(p)].AccountLevel;
            if (level >= 1 && level <= 4) used[c][level] = true;
        }
    }
    for (int level = 1; level <= 4; ++level) {
        const bool anywhere = used[1][level] || used[2][level] || used[3][level] || used[4][level];
        // A level that no class uses is excluded (-1); the warning loop below may exclude used
        // levels as well.
        bk.LevelExcluded[static_cast<std::size_t>(level)] = anywhere ? 0 : -1;
    }
    // Only group levels 1 to 3 are compared, so level 4 never gets this warning. A level is uneven
    // when any class differs from the assets; for example, level 2 used only by assets and
    // liabilities is warned about and excluded.
    for (int level = 1; level <= 3; ++level) {
        if (used[2][level] == used[1][level] && used[3][level] == used[1][level] && used[4][level] == used[1][level])
            continue;
        const std::string l = " " + std::to_string(level);
        const std::string text =
            session.Text(kLevelWarning1) + l + session.Text(kLevelWarning2) + l + session.Text(kLevelWarning3);
        Show(session, text, kWarningTitle);
        bk.LevelExcluded[static_cast<std::size_t>(level)] = -1;
    }
}

} // namespace

// Assets take the debtors, liabilities the creditors and the capital account.
int ClassOfKind(int kind) {
    switch (kind) {
    case kAsset: case kDebtor: return 1;
    case kLiability: case kCreditor: case kCapital: return 2;
    case kExpense: return 3;
    case kRevenue: return 4;
    default: return 0;
    }
}

bool MayStandInClass(int kind, int accountClass) {
    const int own = ClassOfKind(kind);
    return own == 0 || own == accountClass;
}

bool MayStandInBlock(int kind, int blockKind) { return kind == blockKind || kind == 0; }

ClassRanges ComputeClassRanges(Session& session, Bookkeeping& bk, int enteredRow, bool withBlocks) {
    ClassRanges r;
    const int n = bk.AccountCount;
    // An interim account at the end of the chart joins the revenue class;
    // without any revenue row there is no class for it to join.
    bool anyRevenue = false;
    // Stops at the first revenue row.
    for (int p = 1; p <= n && !anyRevenue; ++p) anyRevenue = KindAt(bk, p) == kRevenue;
    // This is set before the backward scan, which keeps any last bound already set, so an interim
    // account on the last row becomes revenue's last row. The backward scan alone would skip it,
    // since it belongs to no class.
    if (n > 0 && anyRevenue && (KindAt(bk, n) == kRevenue || KindAt(bk, n) == kInterim))
        r.Bounds[kLastRevenue] = static_cast<std::int16_t>(n);

    int interim = 0, capital = 0;
    for (int p = 1; p <= n; ++p) {
        const int kind = KindAt(bk, p);
        const int first = FirstBoundOfKind(kind);
        // Only the first row of a class's kinds sets its first bound.
        if (first != 0 && r[first] == 0) r.Bounds[static_cast<std::size_t>(first)] = static_cast<std::int16_t>(p);
        // The post-increment is true from the second occurrence on. Returning here leaves all last
        // bounds and blocks unset.
        if (kind == kInterim && interim++ != 0) {
            r.ClearedRow = RefuseSecond(session, bk, kInterim, p, enteredRow, kOnlyOneInterim);
            r.ErrorField = 5;
            return r;
        }
        if (kind == kCapital && capital++ != 0) {
            r.ClearedRow = RefuseSecond(session, bk, kCapital, p, enteredRow, kOnlyOneCapital);
            r.ErrorField = 5;
            return r;
        }
    }
    // Sets the last bound of each class from its last row, keeping a kLastRevenue that was preset
    // above.
    for (int p = n; p >= 1; --p) {
        const int first = FirstBoundOfKind(KindAt(bk, p));
        if (first != 0 && r[first + 1] == 0)
            r.Bounds[static_cast<std::size_t>(first + 1)] = static_cast<std::int16_t>(p);
    }
    // The blocks are searched inside their class's first and last bounds, so both scans must come
    // first.
    if (withBlocks) {
        FindBlock(bk, r, kDebtor, kFirstAsset, kLastAsset, kFirstDebtor);
        FindBlock(bk, r, kCreditor, kFirstLiability, kLastLiability, kFirstCreditor);
    }
    return r;
}

bool ClassOrderHolds(const ClassRanges& r) {
    const int a1 = r[kFirstAsset], a2 = r[kLastAsset], l1 = r[kFirstLiability], l2 = r[kLastLiability];
    const int e1 = r[kFirstExpense], e2 = r[kLastExpense], f1 = r[kFirstRevenue], f2 = r[kLastRevenue];
    // No bound of a later class may lie below any bound of an earlier one, which forces the
    // classes into order without interleaving. For example, expense at 15..20 and liabilities at
    // 10..18 fail, because e1=15 lies below l2=18.
    return NotBelow(f2, {e2, l2, a2, e1, l1, a1}) && NotBelow(e2, {l2, a2, l1, a1}) && NotBelow(l2, {a2, a1}) &&
           NotBelow(f1, {e1, l1, a1, e2, l2, a2}) && NotBelow(e1, {l1, a1, l2, a2}) && NotBelow(l1, {a1, a2});
}

bool DebtorBlockHolds(const Bookkeeping& bk, const ClassRanges& r) { return BlockHolds(bk, r, kDebtor, kFirstDebtor); }

bool CreditorBlockHolds(const Bookkeeping& bk, const ClassRanges& r) {
    return BlockHolds(bk, r, kCreditor, kFirstCreditor);
}

bool HasPostings(const Bookkeeping& bk, int position) {
    // Position 0 stands for no account.
    if (position == 0) return false;
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i)
        if (std::abs(bk.PostingIndex[static_cast<std::size_t>(i)].IndexAccount) == position) return true;
    return false;
}

void FindInterimAndCapital(Bookkeeping& bk) {
    // Reset first, so a chart without such a kind leaves 0.
    bk.InterimAccount = bk.CapitalAccount = 0;
    for (int p = 1; p <= bk.AccountCount; ++p) {
        const int kind = KindAt(bk, p);
        if (kind == kInterim && bk.InterimAccount == 0) bk.InterimAccount = static_cast<std::int16_t>(p);
        if (kind == kCapital && bk.CapitalAccount == 0) bk.CapitalAccount = static_cast<std::int16_t>(p);
    }
}

void StoreClassStructure(Session& session, Bookkeeping& bk, const ClassRanges& r) {
    // Copies bounds 1..12; element 0 is left as it was.
    for (std::size_t i = 1; i <= 12; ++i) bk.ClassBounds[i] = r.Bounds[i];
    FindInterimAndCapital(bk);
    // Widening needs InterimAccount, so it runs after the search.
    if (bk.InterimAccount != 0) WidenForInterim(bk);
    // Only the four main classes' bounds 1..8 are checked; the debtor and creditor blocks may be
    // absent. The warning is shown at most once.
    for (std::size_t i = 1; i <= 8; ++i) {
        if (bk.ClassBounds[i] != 0) continue;
        Show(session, session.Text(kNotAllClasses), kWarningTitle);
        break;
    }
    // Reads the widened bounds, so an interim account that was taken into a class adds its level
    // to that class.
    NoteLevelUsage(session, bk);
    // A value of 1 means the chart has none; the first row of that kind clears it.
    bk.NoDebtors = bk.NoCreditors = 1;
    for (int p = 1; p <= bk.AccountCount; ++p) {
        if (KindAt(bk, p) == kDebtor) bk.NoDebtors = 0;
        if (KindAt(bk, p) == kCreditor) bk.NoCreditors = 0;
    }
    if (bk.CapitalAccount == 0) Show(session, session.Text(kNoCapital), kWarningTitle);
    if (bk.InterimAccount == 0) Show(session, session.Text(kNoInterim), kWarningTitle);
}

} // namespace velmora
