// A bookkeeping written out as a chart template: what another bookkeeping
// can start from, and what a user can keep as a template of his own.
#include "shell/chart_template.h"

#include "evaluations/vat_line_expressions.h"
#include "model/text_helpers.h"
#include "model/windows1252.h"
#include "posting/standard_table.h"
#include "posting/tax_links.h"

namespace velmora {
namespace {

// ReadAutomatic maps these names back to the same kinds, so a written template reads back
// unchanged.
const char* KindName(AutomaticKind kind) {
    switch (kind) {
    case AutomaticKind::Mwst: return "vat-received";
    case AutomaticKind::Vorst: return "vat-paid";
    case AutomaticKind::SkontoErtr: return "discount-received";
    case AutomaticKind::SkontoAufw: return "discount-given";
    case AutomaticKind::Benutzer: return "user-tax";
    }
    return "";
}

// A number of 0 is written as an empty field.
std::string NumberText(std::int32_t number) { return number != 0 ? std::to_string(number) : std::string(); }

// Rows 1 to AccountCount in order. A level of 0 marks an empty line, which is kept as an empty row
// so that the chart's spacing survives.
void TakeChart(const Bookkeeping& bk, ChartTemplate& tpl) {
    for (int i = 1; i <= bk.AccountCount; ++i) {
        const AccountRow& a = bk.Accounts[static_cast<std::size_t>(i)];
        TemplateChartRow row;
        row.Empty = a.AccountLevel == 0;
        if (!row.Empty) {
            row.Number = NumberText(a.AccountNumber);
            row.Name = WithoutLeadingBlanks(a.AccountName);
            row.Level = a.AccountLevel;
            row.Kind = a.AccountKind;
        }
        tpl.Rows.push_back(std::move(row));
    }
}

// HasAutomatics is set even when there are no automatic rows. The written file therefore always
// has an [automatic] header, and applying it deletes the target's automatic rows.
void TakeAutomatics(const Bookkeeping& bk, ChartTemplate& tpl) {
    tpl.HasAutomatics = true;
    for (int row = 1; row <= kMaxStandardPostings; ++row) {
        const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
        if (IsEmptyStandardRow(def) || !IsAutomaticRow(def)) continue;
        TemplateAutomatic a;
        a.Fields = LoadAutomaticDefinition(bk, row);
        for (const LinkItem& item : LinkedItems(bk, row)) a.Linked.push_back(item.Number);
        tpl.Automatics.push_back(std::move(a));
    }
}

// Long2 becomes each line's revenue account and Long1 its tax account; line number 0 marks entries
// that were not read from a file.
void TakeVatLines(const Bookkeeping& bk, ChartTemplate& tpl) {
    tpl.HasVatLines = true;
    for (int k = 1; k <= bk.VatLineCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        tpl.VatLines.push_back({0, NormalisedVatLineText(bk.VatLineText[at]), NumberText(bk.VatLineLong2[at]),
                                NumberText(bk.VatLineLong1[at])});
    }
    // The free line after the last one used is the window's, not the template's.
    while (!tpl.VatLines.empty() && tpl.VatLines.back().Text.find_first_not_of(' ') == std::string::npos &&
           tpl.VatLines.back().RevenueAccount.empty() && tpl.VatLines.back().TaxAccount.empty())
        tpl.VatLines.pop_back();
}

// Numbers are joined with commas, as in "12,34"; no links give an empty field, which the reader
// accepts.
std::string LinkedText(const std::vector<std::int32_t>& linked) {
    std::string text;
    for (std::int32_t number : linked) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

} // namespace

ChartTemplate TemplateOfBookkeeping(const Bookkeeping& bk, const std::string& title) {
    ChartTemplate tpl;
    tpl.Title = title;
    TakeChart(bk, tpl);
    TakeAutomatics(bk, tpl);
    TakeVatLines(bk, tpl);
    return tpl;
}

// Writes UTF-8 with one line per row. The chart comes first with no header, because the reader
// takes lines before any header as chart rows; an empty row becomes an empty line.
std::string ChartTemplateText(const ChartTemplate& tpl) {
    std::string text = "# " + Utf8From1252(tpl.Title) + "\n";
    for (const TemplateChartRow& r : tpl.Rows) {
        if (!r.Empty)
            text += Utf8From1252(r.Number) + "\t" + Utf8From1252(r.Name) + "\t" + std::to_string(r.Level) + "\t" +
                    std::to_string(r.Kind);
        text += "\n";
    }
    if (tpl.HasAutomatics) {
        text += "[automatic]\n";
        for (const TemplateAutomatic& a : tpl.Automatics) {
            const AutomaticDefinitionFields& f = a.Fields;
            // The reader sets both StBasis and SkBasis for vat-received with gross, so either flag
            // writes gross; BenutzerBasis writes net.
            const char* basis = f.BenutzerBasis ? "net" : (f.StBasis || f.SkBasis) ? "gross" : "";
            text += std::string(KindName(f.Kind)) + "\t" + f.Rate + "\t" + basis + "\t" + Utf8From1252(f.AccountNumber) +
                    "\t" + Utf8From1252(f.AdditionalText) + "\t" + f.HotKey + "\t" + LinkedText(a.Linked) + "\n";
        }
    }
    if (tpl.HasVatLines) {
        text += "[vat-lines]\n";
        for (const TemplateVatLine& v : tpl.VatLines)
            text += Utf8From1252(v.Text) + "\t" + Utf8From1252(v.RevenueAccount) + "\t" + Utf8From1252(v.TaxAccount) +
                    "\n";
    }
    return text;
}

} // namespace velmora
