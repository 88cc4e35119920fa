/*
 * Backs the window that defines the VAT lines: it supplies the captions, decides which editor a
 * clicked cell opens and with what text, and stores a confirmed entry after its checks. Each line
 * r keeps a text (a description or an expression) in VatLineText, a tax account number in
 * VatLineLong1 and a revenue account number in VatLineLong2, with 0 meaning none; lines are
 * numbered from 1. The edit kind from VatLineEditOf decides both what VatLineEditorText puts into
 * the editor and how StoreVatLine checks and stores the typed text. StoreVatLine's Stored and
 * Cancelled flags tell whether the editor closes, and every refusal is shown through the session's
 * prompter.
 */
#include "evaluations/vat_line_definitions.h"

#include "posting/posting_rules.h"
#include "posting/standard_table.h"

namespace velmora {
namespace {

constexpr Text3 kErrorTitle{"Fehler!", "Error!", "Erreur!"};
constexpr Text3 kOneAccountPerLine{
    "Pro Zeile k\xF6nnen Sie nur entweder ein Umsatzkonto oder ein Steuerkonto angeben!",
    "Per line you may only enter either a general account or a tax account!",
    "Par ligne vous entrer un compte g\xE9n\xE9ral ou un compte de taxe, mais pas les deux em m\xEAme temps!"};
constexpr Text3 kTaxAccountTwice{"Ein Steuerkonto darf nicht zweimal vorkommen!", "You cannot use a tax account twice!",
                                 "Un compte de taxe ne doit pas \xEAtre pr\xE9sent plus qu'une seule fois!"};
// A description that began with the word of an expression would be read
// as one the next time the lines are drawn.
constexpr Text3 kDescriptionLikeExpression{"Eine Bezeichnung darf nicht mit @Sum oder @Diff beginnen!",
                                           "A description cannot begin with @Sum or @Diff!",
                                           "Une d\xE9signation ne doit pas commencer par @Sum ou @Diff!"};
constexpr Text3 kMissingAccount{"Dieses Konto existiert nicht!", "Dieses Konto existiert nicht!",
                                "Dieses Konto existiert nicht!"};
// Seven rows because the English wording needs seven; the German and French seventh rows are empty
// and are skipped when the hint is listed.
constexpr std::array<Text3, 7> kLinkHint{{
    {"Hier werden nur solche", "This list will only", "Cette liste ne montre"},
    {"Konten angezeigt, die Sie", "show such accounts", "que des comptes que"},
    {"mit dem Steuerkonto ver-", "that you have linked", "vous avez li\xE9 avec le"},
    {"kn\xFCpft haben ('Optionen'/", "with the pertaining", "compte de taxe corres-"},
    {"Stanbuchungen definieren'/", "tax account ('Options'/", "pondent(Options/D\xE9" "fini-"},
    {"'Verkn\xFCpfen').", "Define standard trans-", "tion de transactions"},
    {"", "actions'/'Link').", "standard)"},
}};

// Each refusal is a modal error box with a single OK button; whether the editor stays open is
// decided by the caller's return value, not here.
void Refuse(Session& session, const Text3& text) {
    session.prompter.Show({session.Text(text), session.Text(kErrorTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}

// An unset account (0) shows as an empty cell rather than as "0".
std::string NumberText(std::int32_t number) { return number == 0 ? std::string() : std::to_string(number); }

// Number 0 is not looked up at all, and a position of 0 from FindAccount counts as not found, so a
// number no longer in the chart yields an empty name.
std::string NameOf(const Bookkeeping& bk, std::int32_t number) {
    const int p = number == 0 ? 0 : FindAccount(bk, number);
    return p > 0 ? bk.Accounts[static_cast<std::size_t>(p)].AccountName : std::string();
}

// A tax or revenue account: one of the two per line, a tax account on one
// line only, and a detail account of the chart.
VatLineStore StoreAccount(Session& session, Bookkeeping& bk, int r, bool tax, std::string_view typed) {
    const auto at = static_cast<std::size_t>(r);
    const std::string text(typed);
    // Long1 holds the tax account and Long2 the revenue account, so other is the line's opposite
    // column; typing into one column while the other is set cancels the edit instead of replacing
    // the other account.
    const std::int32_t other = tax ? bk.VatLineLong2[at] : bk.VatLineLong1[at];
    if (!text.empty() && other != 0) {
        Refuse(session, kOneAccountPerLine);
        return {false, true};
    }
    // Empty text leaves number 0, which clears the column without any account check.
    std::int32_t number = 0;
    if (!text.empty()) {
        const int position = AccountPositionOf(bk, text);
        // An unknown or non-detail account returns neither flag, so the editor stays open for a
        // correction.
        if (CheckDetailAccount(session, bk, position, 0).ErrorField != 0) return {};
        number = bk.Accounts[static_cast<std::size_t>(position)].AccountNumber;
    }
    // Only tax accounts must be unique across lines; the same revenue account may sit on several
    // lines. Line r itself is skipped, so retyping its own tax account is accepted.
    if (tax && number != 0)
        for (int k = 1; k <= bk.VatLineCount; ++k)
            if (k != r && bk.VatLineLong1[static_cast<std::size_t>(k)] == number) {
                Refuse(session, kTaxAccountTwice);
                return {false, true};
            }
    (tax ? bk.VatLineLong1[at] : bk.VatLineLong2[at]) = number;
    return {true, false};
}

} // namespace

VatDefinitionTexts VatDefinitionCaptions(UiLanguage l) {
    return {Pick(l, {"Ausgabewerte f\xFCr Umsatzsteuervoranmeldung definieren", "Define VAT summary report",
                     "D\xE9" "finition du rapport sommaire TVA"}),
            {Pick(l, {"Zeile", "Line", "Ligne"}),
             Pick(l, {"Bezeichnung/Summe/Differenz", "Description/Sum/Difference", "D\xE9scription/Somme/Diff\xE9rence"}),
             Pick(l, {"Umsatz-\nKonto", "General\naccount", "Compte\ng\xE9n\xE9ral"}),
             Pick(l, {"Steuer-\nKonto", "Tax\naccount", "Compte\nde taxe"})}};
}

// Columns 2 and 3 always open an account editor, even on an empty line; any other column opens the
// editor matching the line's text, and an empty text gives None.
VatLineEdit VatLineEditOf(const Bookkeeping& bk, int r, int column) {
    if (column == 2) return VatLineEdit::RevenueAccount;
    if (column == 3) return VatLineEdit::TaxAccount;
    const std::string& text = bk.VatLineText[static_cast<std::size_t>(r)];
    switch (VatLineKindOf(text)) {
    case VatLineKind::Sum: return VatLineEdit::Sum;
    case VatLineKind::Difference: return VatLineEdit::Difference;
    case VatLineKind::Text: return text.empty() ? VatLineEdit::None : VatLineEdit::Description;
    }
    return VatLineEdit::None;
}

std::string VatLineEditorText(const Bookkeeping& bk, int r, VatLineEdit edit) {
    const auto at = static_cast<std::size_t>(r);
    // A Sum or Difference editor gets only the terms after the expression's prefix; if the line
    // holds another kind of text, that editor opens empty.
    const std::string text = NormalisedVatLineText(bk.VatLineText[at]);
    switch (edit) {
    case VatLineEdit::Description: return text;
    case VatLineEdit::Sum:
        return VatLineKindOf(text) == VatLineKind::Sum ? text.substr(kVatSumPrefix.size()) : std::string();
    case VatLineEdit::Difference:
        return VatLineKindOf(text) == VatLineKind::Difference ? text.substr(kVatDiffPrefix.size()) : std::string();
    case VatLineEdit::TaxAccount: return NumberText(bk.VatLineLong1[at]);
    case VatLineEdit::RevenueAccount: return NumberText(bk.VatLineLong2[at]);
    case VatLineEdit::None: break;
    }
    return {};
}

VatLineStore StoreVatLine(Session& session, Bookkeeping& bk, int r, VatLineEdit edit, std::string_view typed) {
    // An out-of-range line returns neither flag and changes nothing.
    if (r < 1 || r > bk.VatLineCount) return {};
    const auto at = static_cast<std::size_t>(r);
    VatLineStore store;
    switch (edit) {
    case VatLineEdit::Description:
        if (VatLineKindOf(typed) != VatLineKind::Text) {
            Refuse(session, kDescriptionLikeExpression);
            return {};
        }
        bk.VatLineText[at] = std::string(typed);
        store.Stored = true;
        break;
    case VatLineEdit::Sum:
    case VatLineEdit::Difference: {
        // When this returns nothing, NormaliseVatTerms has already shown its refusal; with neither
        // flag set the editor stays open.
        const std::optional<std::string> terms = NormaliseVatTerms(session, typed, bk.VatLineCount);
        if (!terms) return {};
        const std::string_view prefix = edit == VatLineEdit::Sum ? kVatSumPrefix : kVatDiffPrefix;
        // Terms that reduce to nothing, such as typed "abc" or "-", clear the line's text rather
        // than storing a bare prefix.
        bk.VatLineText[at] = terms->empty() ? std::string() : std::string(prefix) + *terms;
        store.Stored = true;
        break;
    }
    case VatLineEdit::TaxAccount:
    case VatLineEdit::RevenueAccount: store = StoreAccount(session, bk, r, edit == VatLineEdit::TaxAccount, typed); break;
    case VatLineEdit::None: return {};
    }
    // A refused or cancelled entry changes nothing, so the structure is not marked changed.
    if (!store.Stored) return store;
    bk.StructureDirty = 1;
    // There is always a free line after the last one edited.
    if (r == bk.VatLineCount) {
        ++bk.VatLineCount;
        ResizeVatLines(bk);
    }
    return store;
}

std::string VatLineAccountName(const Bookkeeping& bk, int r) {
    const auto at = static_cast<std::size_t>(r);
    // Long2 is checked first and Long1 only when Long2 is 0; an account missing from the chart
    // gives an empty name.
    if (bk.VatLineLong2[at] != 0) return NameOf(bk, bk.VatLineLong2[at]);
    return NameOf(bk, bk.VatLineLong1[at]);
}

LinkedRevenueAccounts LinkedRevenueAccountsOf(const Bookkeeping& bk, int r, UiLanguage lang) {
    LinkedRevenueAccounts linked;
    const std::int32_t tax = bk.VatLineLong1[static_cast<std::size_t>(r)];
    // A line without a tax account gets an empty list and no hint.
    if (tax == 0) return linked;
    for (int j = 1; j <= bk.StandardCount; ++j) {
        const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(j)];
        const std::vector<std::int32_t> numbers = LinkedNumbers(def);
        // The first standard definition with this tax account and at least one linked number
        // supplies the whole list; later definitions with the same tax account are not consulted.
        if (def.TaxAccountOfDef != tax || numbers.empty()) continue;
        for (const std::int32_t number : numbers) {
            const std::string name = NameOf(bk, number);
            // A linked number missing from the chart is listed with the missing-account text
            // instead of an empty name.
            linked.Entries.push_back(std::to_string(number) + "\t" + (name.empty() ? Pick(lang, kMissingAccount) : name));
        }
        return linked;
    }
    // Reached when no definition links this tax account: the hint rows replace the list, with
    // empty rows dropped.
    linked.Hint = true;
    for (const Text3& line : kLinkHint)
        if (!Pick(lang, line).empty()) linked.Entries.push_back(Pick(lang, line));
    return linked;
}

bool VatLineEmpty(const Bookkeeping& bk, int r) {
    const auto at = static_cast<std::size_t>(r);
    // The same three checks RemoveEmptyVatLine makes before it removes a line.
    return bk.VatLineText[at].empty() && bk.VatLineLong1[at] == 0 && bk.VatLineLong2[at] == 0;
}

} // namespace velmora
