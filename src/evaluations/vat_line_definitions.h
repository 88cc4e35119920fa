#pragma once
// Defining the lines of the VAT pre-declaration (UstVordeForm without its
// widgets): each line a description, a sum or a difference of other lines,
// or a line bound to a revenue account or to a tax account. What the user
// typed is stored when he confirms it, after its checks; the linked
// revenue accounts of a tax line are listed from the standard postings.
#include "evaluations/vat_line_expressions.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct VatDefinitionTexts {
    std::string Window;
    std::array<std::string, 4> Headers; // line, description/sum/difference, revenue account, tax account
};
VatDefinitionTexts VatDefinitionCaptions(UiLanguage lang);

// What the editor of a line edits (the window's options).
enum class VatLineEdit { None, Description, Sum, Difference, TaxAccount, RevenueAccount };

// The option that matches what line r holds in the column clicked (1 text, 2 revenue, 3 tax).
VatLineEdit VatLineEditOf(const Bookkeeping& bk, int r, int column);

// What the editor opens with for line r.
std::string VatLineEditorText(const Bookkeeping& bk, int r, VatLineEdit edit);

struct VatLineStore {
    bool Stored = false;
    bool Cancelled = false; // the edit is given up (one account per line, a tax account twice)
};

// OK: stores what was typed into line r after its checks and messages;
// editing the last line adds an empty line after it. A refused entry
// (neither stored nor cancelled) keeps the editor open.
VatLineStore StoreVatLine(Session& session, Bookkeeping& bk, int r, VatLineEdit edit, std::string_view typed);

// Kontonamen übernehmen: the name of the line's tax account, else of its revenue account.
std::string VatLineAccountName(const Bookkeeping& bk, int r);

// The revenue accounts linked to the tax account of line r, "number\tname"
// each; when the line has a tax account without links, the hint how to
// link them (Hint set, to be shown in red).
struct LinkedRevenueAccounts {
    std::vector<std::string> Entries;
    bool Hint = false;
};
LinkedRevenueAccounts LinkedRevenueAccountsOf(const Bookkeeping& bk, int r, UiLanguage lang);

// Whether line r is empty in all three columns (then it may be removed, not erased).
bool VatLineEmpty(const Bookkeeping& bk, int r);

// One line as a file gives it: the description or the expression ("@Sum 1+2",
// "@Diff 3-4"), the revenue account and the tax account, each as typed.
struct VatLineEntry {
    std::string Text, RevenueAccount, TaxAccount;
};

// The lines replace the bookkeeping's, with a free line after them; each
// is typed into its editor and checked as the window checks it. 0 when all
// are stored (the structure marked changed), else the number of the first
// line refused, and the bookkeeping's lines are as before.
int ReplaceVatLines(Session& session, Bookkeeping& bk, const std::vector<VatLineEntry>& lines);

} // namespace velmora
