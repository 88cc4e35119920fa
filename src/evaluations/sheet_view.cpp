/*
 * Holds the rows of one account sheet built from a SheetSelection, the grid's selected and top
 * row, and the commands that act on the selected posting. Build makes the listing and its grid
 * rows, records the sheet's account in the shared StaleViews and clears its recalculation mark.
 * Deleting a posting sets that mark again and asks whether to rebuild; OnActivation asks again
 * while the mark is still set. Close empties the rows, returns the index to account order and
 * releases the account, and the file also supplies the menu captions and the texts of the option
 * that turns the recalculation question off.
 */
#include "evaluations/sheet_view.h"
#include "evaluations/listing_status.h"
#include "model/posting_index.h"
#include "posting/posting_store.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr Text3 kAccountNameIs{"Das Konto heisst: ", "The account name is: ", "L'intitul\xE9 du compte est: "};
constexpr Text3 kRecalculate{
    "Diese Ansicht ben\xF6tigt Neuberechnung/Neudarstellung. Wollen Sie diese jetzt durchf\xFChren?",
    "This view needs recalculation/redisplaying. Do you want that this is done now?",
    "Cette pr\xE9sentation n'est plus \xE0 jour. Voulez vous qu\x92" "elle soit recalcul\xE9" "e/repr\xE9sent\xE9" "e "
    "maintenant?"};

constexpr Text3 kOptionWindow{"Optionen Kontoblatt", "Account sheet option", "Option feuilles de compte"};
constexpr Text3 kOptionFrame{"Hinweis wenn Neuberechnung/-darstellung n\xF6tig:",
                             "Notify when recalculation/redisplay is needed?:",
                             "Message, en cas de n\xE9" "cessit\xE9 de recalculer/repr\xE9senter?:"};
constexpr Text3 kOptionAlways{"&Ja, immer darauf hinweisen", "Yes, notify always", "&Oui, toujours"};
constexpr Text3 kOptionNever{"&Nein, nie darauf hinweisen", "No, notify never", "&Non, jamais"};
constexpr Text3 kOptionCancel{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kOptionOk{"OK", "OK", "OK"};

} // namespace

// The table is built once, on the first call; the first field is the menu item's design name and
// the second its captions per language.
const std::vector<SheetMenuEntry>& SheetMenuEntries() {
    static const std::vector<SheetMenuEntry> entries{
        {"Add", {"&Hinzuf\xFCgen", "&Add", "&Ajouter"}},
        {"Aendern", {"&Aendern", "&Edit", "&Edition"}},
        {"L\xF6schen", {"&L\xF6schen", "&Delete", "E&ffacer"}},
        {"Kopieren", {"&Kopieren", "&Copy", "&Copier"}},
        {"Recalculate", {"&Neuber.", "&Recalc./-display", "Renou&veler"}},
        {"Suchen", {"&Suchen", "&Search", "&Recherche"}},
        {"SucheImKonto", {"Suche im &dargestellten Bereich", "Search in the &displayed range",
                          "Chercher dans la pr\xE9sentation"}},
        {"SucheGesamt", {"&Gesamtsuche", "Search &all accounts", "Chercher dans tous les comptes"}},
        {"Drucken", {"&Druck", "&Print", "&Imprimer"}},
        {"Help", {"H&ilfe", "Help", "Aide"}},
        {"Quit", {"S&chliessen", "Quit", "Quitter"}},
    };
    return entries;
}

AccountSheetView::AccountSheetView(Session& session, Bookkeeping& bk, StaleViews& views, SheetSelection selection)
    : session_(session), bk_(bk), views_(views), selection_(std::move(selection)) {}

void AccountSheetView::Build() {
    sheet_ = BuildAccountSheet(session_, bk_, selection_, kSheetRowLimit);
    rows_ = GridRows(sheet_);
    TellListingStatus(session_, sheet_.Status);
    views_.Origin.SheetAccount = selection_.SheetAccount;
    // A freshly built sheet matches the postings, so the recalculation mark is cleared.
    views_.Marks.SheetNeedsRecalc = 0;
    // The kept selection and scroll position are clamped to the new rows; with 10 rows a selection
    // of 12 becomes 9, and with no rows both become -1.
    const int last = rows_.Count() - 1;
    selectedRow_ = std::min(selectedRow_, last);
    topRow_ = std::min(topRow_, last);
}

std::string AccountSheetView::Caption() const { return SheetCaption(bk_, session_.Language, selection_); }

void AccountSheetView::Select(int row, int topRow) {
    const int count = rows_.Count();
    // A row outside the grid clears the selection, and a top row outside it clears the scroll
    // position, to -1.
    selectedRow_ = row >= 0 && row < count ? row : -1;
    topRow_ = topRow >= 0 && topRow < count ? topRow : -1;
}

const ListingRow* AccountSheetView::RowAt(int row) const { return rows_.At(sheet_, row); }

std::int32_t AccountSheetView::SelectedNumber() const {
    const ListingRow* row = RowAt(selectedRow_);
    // Header, rule and total rows, and no selection at all, give 0.
    return row != nullptr && row->Kind == ListingRowKind::Line ? row->Record : 0;
}

SheetMenuState AccountSheetView::MenuState() const {
    SheetMenuState m;
    const bool posting = SelectedNumber() != 0;
    // Edit and Delete need a posting and a StrictMode other than 1; Copy needs only a posting.
    m.Edit = m.Delete = posting && bk_.StrictMode != 1;
    m.Copy = posting;
    // A current-balance sheet offers no search.
    m.Search = selection_.ReportKey != ReportKey::CurrentBalance;
    return m;
}

SheetActivation AccountSheetView::Activation(int column) const {
    if (SelectedNumber() == 0) return SheetActivation::Nothing;
    // Column 2 opens the memo and column 3 names the counter-account; a row that is no posting
    // does nothing.
    if (column == 2) return SheetActivation::OpenMemo;
    if (column == 3) return SheetActivation::CounterAccountName;
    return SheetActivation::EditPosting;
}

void AccountSheetView::ShowCounterAccountName() {
    const ListingRow* row = RowAt(selectedRow_);
    if (row == nullptr || SelectedNumber() == 0) return;
    // CounterPosition is used directly as the index into the account table.
    const std::string name = bk_.Accounts[static_cast<std::size_t>(row->CounterPosition)].AccountName;
    session_.prompter.Show({session_.Text(kAccountNameIs) + name, session_.Text(kNoticeTitle),
                            MessageIcon::Information, MessageButtons::Ok});
}

bool AccountSheetView::DeleteSelected() {
    const std::int32_t number = SelectedNumber();
    if (number == 0) return false;
    // A nonzero ErrorField means nothing was deleted, and the sheet is left as it was.
    const StoreOutcome deleted = DeletePosting(session_, bk_, views_, number, true);
    if (deleted.ErrorField != 0) return false;
    // The row stays, empty, until the sheet is built again.
    sheet_.Replace(static_cast<std::size_t>(rows_.ListingRowAt(selectedRow_)), Listing{}, ListingRow{});
    if (topRow_ > 0) --topRow_;
    // The postings and the sheet are marked before the question, so declining it leaves the sheet
    // marked stale for the next activation.
    bk_.PostingsDirty = 1;
    views_.Marks.SheetNeedsRecalc = 1;
    AskRecalculation();
    return true;
}

void AccountSheetView::ShowSelectedMemoMark(const std::string& flagA) {
    const ListingRow* row = RowAt(selectedRow_);
    // Only posting rows whose values reach the memo column are changed.
    if (row == nullptr || row->Kind != ListingRowKind::Line || kSheetMemo >= row->ValueCount) return;
    // The mark is the first character of flag A, or '\0' when the flag is empty.
    sheet_.Values[row->FirstValue + kSheetMemo] = MemoMark{flagA.empty() ? '\0' : flagA[0]};
}

bool AccountSheetView::AskRecalculation() {
    // With the option turned off nothing is asked and the stale mark stays set.
    if (bk_.SheetRecalcHintOff == 1) return false;
    const MessageAnswer answer = session_.prompter.Show(
        {session_.Text(kRecalculate), session_.Text(kQuestionTitle), MessageIcon::Question, MessageButtons::OkCancel});
    if (answer != MessageAnswer::Ok) return false;
    Build();
    return true;
}

int AccountSheetView::OnActivation() {
    int hit = -1;
    // The search stores the transaction number of its hit; the first posting row with that record
    // is selected and scrolled to the top.
    if (const std::int32_t wanted = bk_.Views.SearchHitNumber; wanted != 0) {
        for (int g = 0; g < rows_.Count() && hit < 0; ++g) {
            const ListingRow* row = RowAt(g);
            if (row != nullptr && row->Kind == ListingRowKind::Line && row->Record == wanted) hit = g;
        }
        if (hit >= 0) Select(hit, hit);
    }
    // The hit is forgotten whether or not it was found, so a later activation does not select it
    // again.
    bk_.Views.SearchHitNumber = 0;
    // The question comes after the selection, so a rebuild clamps the hit's row rather than losing
    // it.
    if (views_.Marks.SheetNeedsRecalc == 1) AskRecalculation();
    return hit;
}

void AccountSheetView::Close() {
    views_.Marks.SheetNeedsRecalc = 0;
    selectedRow_ = topRow_ = -1;
    // With no rows the grid view is rebuilt empty, matching the cleared selection.
    sheet_.Rows.clear();
    rows_ = GridRows(sheet_);
    EnsureAccountOrder(session_, bk_);
    views_.Origin.SheetAccount = 0;
}

SheetOptionCaptions SheetOptionTexts(UiLanguage lang) {
    return {Pick(lang, kOptionWindow), Pick(lang, kOptionFrame), Pick(lang, kOptionAlways),
            Pick(lang, kOptionNever),  Pick(lang, kOptionCancel), Pick(lang, kOptionOk)};
}

void SetSheetRecalcHintOff(Bookkeeping& bk, int off) {
    // Any nonzero value is stored as 1, and the bookkeeping's structure is marked changed.
    bk.SheetRecalcHintOff = static_cast<std::int16_t>(off != 0 ? 1 : 0);
    bk.StructureDirty = 1;
}

} // namespace velmora
