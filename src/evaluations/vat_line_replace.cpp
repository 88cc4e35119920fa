// Setting all lines of the VAT pre-declaration at once, from a file, each
// line as a user would type it into the window.
#include "evaluations/vat_line_definitions.h"

namespace velmora {
namespace {

// One line as the window would take it: its text (an expression through
// the sum or difference editor), then its accounts.
bool StoreEntry(Session& session, Bookkeeping& bk, int k, const VatLineEntry& entry) {
    const std::string& text = entry.Text;
    const VatLineKind kind = VatLineKindOf(text);
    const std::size_t word = text.find('@');
    if (kind == VatLineKind::Sum && !StoreVatLine(session, bk, k, VatLineEdit::Sum, text.substr(word + 5)).Stored)
        return false;
    if (kind == VatLineKind::Difference &&
        !StoreVatLine(session, bk, k, VatLineEdit::Difference, text.substr(word + 6)).Stored)
        return false;
    if (kind == VatLineKind::Text && !text.empty() &&
        !StoreVatLine(session, bk, k, VatLineEdit::Description, text).Stored)
        return false;
    if (!entry.RevenueAccount.empty() &&
        !StoreVatLine(session, bk, k, VatLineEdit::RevenueAccount, entry.RevenueAccount).Stored)
        return false;
    if (!entry.TaxAccount.empty() && !StoreVatLine(session, bk, k, VatLineEdit::TaxAccount, entry.TaxAccount).Stored)
        return false;
    return true;
}

} // namespace

int ReplaceVatLines(Session& session, Bookkeeping& bk, const std::vector<VatLineEntry>& lines) {
    // The lines are typed into a copy, so that a refused one leaves the
    // bookkeeping's as they were.
    Bookkeeping loaded = bk;
    loaded.VatLineCount = static_cast<std::int16_t>(lines.size() + 1);
    loaded.VatLineText.assign(lines.size() + 2, std::string());
    loaded.VatLineLong1.assign(lines.size() + 2, 0);
    loaded.VatLineLong2.assign(lines.size() + 2, 0);
    for (std::size_t k = 1; k <= lines.size(); ++k)
        if (!StoreEntry(session, loaded, static_cast<int>(k), lines[k - 1])) return static_cast<int>(k);
    bk.VatLineCount = loaded.VatLineCount;
    bk.VatLineText = std::move(loaded.VatLineText);
    bk.VatLineLong1 = std::move(loaded.VatLineLong1);
    bk.VatLineLong2 = std::move(loaded.VatLineLong2);
    bk.StructureDirty = 1;
    return 0;
}

} // namespace velmora
