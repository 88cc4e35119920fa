// Setting a bookkeeping up from a chart template: the template is typed in
// as a user would type it, so that it passes exactly the checks of the chart
// editor, the definition window, the link window and the VAT lines window,
// with their messages.
#include "shell/chart_template.h"

#include "chart/chart_editor.h"
#include "evaluations/vat_line_definitions.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "posting/standard_table.h"
#include "posting/tax_links.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Text3 kNotLinkable{
    "Das Konto %1 ist kein Aufwands- oder Ertragskonto der Detailstufe und kann nicht verkn\xFCpft werden.",
    "Account %1 is no expense or revenue account on the detail level and cannot be linked.",
    "Le compte %1 n'est pas un compte de d\xE9pense ou de revenu de d\xE9tail et ne peut pas \xEAtre li\xE9."};
constexpr Text3 kNoFreeRow{"Die Liste der Standardbuchungen hat keine leere Zeile mehr.",
                           "The list of standard transactions has no empty line left.",
                           "La liste des transactions standard n'a plus de ligne vide."};

void Note(const TemplateLineNote& note, int line) {
    if (note) note(line);
}

// What a user does to start again: erase every account and remove the
// emptied lines.
void ClearChart(ChartEditor& editor, const Bookkeeping& bk) {
    while (bk.AccountCount > 0) {
        editor.SelectRow(1);
        editor.DeleteAccount();
        editor.RemoveLine();
    }
}

// The accounts are typed one below the other; the empty lines are then
// inserted where the template has them, as the editor inserts them.
// The template line refused, or 0.
int TypeRows(ChartEditor& editor, const std::vector<TemplateChartRow>& rows, const TemplateLineNote& note) {
    int row = 0;
    for (const TemplateChartRow& t : rows) {
        if (t.Empty) continue;
        Note(note, t.Line);
        ++row;
        if (editor.CurrentRow() != row && editor.SelectRow(row).ErrorField != 0) return t.Line;
        editor.NumberTyped(t.Number);
        editor.EnterInNumber();
        editor.NameTyped(t.Name);
        editor.ChooseKind(t.Kind);
        editor.ChooseLevel(t.Level);
        if (editor.EnterInName().ErrorField != 0) return t.Line;
    }
    int position = 0;
    for (const TemplateChartRow& t : rows) {
        ++position;
        if (!t.Empty || position > row) continue;
        Note(note, t.Line);
        if (editor.SelectRow(position).ErrorField != 0 || editor.InsertLine().ErrorField != 0) return t.Line;
        ++row;
    }
    return 0;
}

bool Linkable(const Bookkeeping& bk, std::int32_t number) {
    const std::vector<LinkItem> linkable = LinkableAccounts(bk);
    return std::any_of(linkable.begin(), linkable.end(), [number](const LinkItem& i) { return i.Number == number; });
}

// One definition in the first free row of the list, with its links; false
// when a check refused it (the user was told).
bool DefineAutomatic(Session& session, Bookkeeping& bk, const TemplateAutomatic& a) {
    int row = 1;
    while (row <= kMaxStandardPostings && !IsEmptyStandardRow(bk.Standards[static_cast<std::size_t>(row)])) ++row;
    if (row > kMaxStandardPostings) {
        ShowError(session.prompter, session.Language, kNoFreeRow);
        return false;
    }
    if (!BeginDefinition(session, bk, row) || SaveAutomaticDefinition(session, bk, row, a.Fields) != AutomaticField::None)
        return false;
    for (std::int32_t number : a.Linked) {
        if (!Linkable(bk, number)) {
            ShowError(session.prompter, session.Language, FilledIn(session.Text(kNotLinkable), {std::to_string(number)}));
            return false;
        }
        if (!AddLink(session, bk, row, number)) return false;
    }
    return true;
}

// The template line refused, or 0 when every definition and line passed.
int DefineTaxes(Session& session, Bookkeeping& work, const ChartTemplate& tpl, const TemplateLineNote& note) {
    if (tpl.HasAutomatics) {
        for (int row = 1; row <= kMaxStandardPostings; ++row)
            if (IsAutomaticRow(work.Standards[static_cast<std::size_t>(row)])) DeleteStandardRow(work, row);
        for (const TemplateAutomatic& a : tpl.Automatics) {
            Note(note, a.Line);
            if (!DefineAutomatic(session, work, a)) return a.Line;
        }
    }
    if (tpl.HasVatLines) {
        std::vector<VatLineEntry> lines;
        for (const TemplateVatLine& v : tpl.VatLines) lines.push_back({v.Text, v.RevenueAccount, v.TaxAccount});
        // The lines are checked one by one; the note follows the refused one.
        Note(note, tpl.VatLines.empty() ? 0 : tpl.VatLines.front().Line);
        if (const int refused = ReplaceVatLines(session, work, lines); refused != 0)
            return tpl.VatLines[static_cast<std::size_t>(refused - 1)].Line;
    }
    return 0;
}

} // namespace

TemplateApplied ApplyChartTemplate(Session& session, Bookkeeping& bk, const ChartTemplate& tpl,
                                   const TemplateLineNote& note) {
    TemplateApplied result;
    ChartEditor editor(session, bk);
    ClearChart(editor, bk);
    if ((result.RefusedLine = TypeRows(editor, tpl.Rows, note)) != 0) return result;
    Note(note, 0);
    // Closing checks the whole chart and saves it; a refusal saves nothing.
    const ChartCloseResult closed = editor.Close();
    if (!closed.Closed || bk.StructureDirty != 0) {
        result.Refused = closed.Step.ErrorField != 0;
        result.FileProblem = !result.Refused;
        return result;
    }
    // The definitions and lines are typed into a copy and taken together.
    Bookkeeping work = bk;
    if ((result.RefusedLine = DefineTaxes(session, work, tpl, note)) != 0) return result;
    Note(note, 0);
    if (tpl.HasAutomatics || tpl.HasVatLines) {
        bk.Standards = std::move(work.Standards);
        bk.StandardCount = work.StandardCount;
        bk.LinkedMax = work.LinkedMax;
        bk.VatLineCount = work.VatLineCount;
        bk.VatLineText = std::move(work.VatLineText);
        bk.VatLineLong1 = std::move(work.VatLineLong1);
        bk.VatLineLong2 = std::move(work.VatLineLong2);
        bk.StructureDirty = 1;
        if (SaveStructureIfDirty(session, bk) != 0) {
            result.FileProblem = true;
            return result;
        }
    }
    result.Applied = true;
    return result;
}

} // namespace velmora
