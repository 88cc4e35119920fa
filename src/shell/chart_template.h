#pragma once
// A chart template: a chart of accounts with its tax definitions and the
// lines of the VAT pre-declaration, as a UTF-8 text file a user can read and
// change. A new bookkeeping starts from one; `velmora-cli chart --load`
// takes one; any bookkeeping can be written out as one.
//
// The file, line by line:
//   # Title                      the first line, when a comment, names the template
//   # ...                        further comment lines are skipped anywhere
//   number TAB name TAB level TAB kind      one chart row (empty line: empty row)
//   [automatic]
//   kind TAB rate TAB basis TAB account TAB extra TAB key TAB linked accounts
//   [vat-lines]
//   text TAB revenue account TAB tax account
// The kinds of the automatic definitions are vat-received, vat-paid,
// discount-received, discount-given and user-tax; the basis is empty,
// "gross" or "net"; the linked accounts are numbers separated by commas.
// Empty lines in the two sections are skipped.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/automatic_definition.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct TemplateChartRow {
    int Line = 0;
    bool Empty = true;
    std::string Number, Name; // Windows-1252
    int Level = 0, Kind = 0;
};

struct TemplateAutomatic {
    int Line = 0;
    AutomaticDefinitionFields Fields; // as the definition window takes them
    std::vector<std::int32_t> Linked;
};

struct TemplateVatLine {
    int Line = 0;
    std::string Text, RevenueAccount, TaxAccount; // Windows-1252, as typed
};

struct ChartTemplate {
    std::string Title; // Windows-1252
    std::vector<TemplateChartRow> Rows;
    bool HasAutomatics = false, HasVatLines = false; // the file has the section
    std::vector<TemplateAutomatic> Automatics;
    std::vector<TemplateVatLine> VatLines;
};

// Where and why a template file is refused (English, for the command line
// and the message that quotes it).
struct TemplateProblem {
    int Line = 0; // 0: the file as a whole
    std::string What;
    bool Unreadable = false; // the file could not be read at all
};

// A template file's bytes read whole; nothing when a line cannot be taken
// as it stands (the problem says which and why).
std::optional<ChartTemplate> ParseChartTemplate(const std::string& bytes, TemplateProblem& problem);

// The bookkeeping's chart, tax definitions and VAT pre-declaration lines as
// a template, and the template's file text.
ChartTemplate TemplateOfBookkeeping(const Bookkeeping& bk, const std::string& title);
std::string ChartTemplateText(const ChartTemplate& tpl);

// Called with the template line about to be applied, so that a refusal
// shown meanwhile can say where it comes from.
using TemplateLineNote = std::function<void(int line)>;

struct TemplateApplied {
    bool Applied = false;
    bool Refused = false;     // the whole chart's checks refused it (reported)
    bool FileProblem = false; // the structure could not be written (reported)
    int RefusedLine = 0;      // the template line a check refused (reported), 0 = none
};

// Sets the chart of a bookkeeping without postings up from the template:
// every row typed into the chart editor and checked as the user's would be,
// then the tax definitions with their links and the VAT pre-declaration
// lines, each through its window's checks. A section the template does not
// have leaves what the bookkeeping has. Nothing is saved unless the whole
// chart passes; the definitions and lines are saved only together.
TemplateApplied ApplyChartTemplate(Session& session, Bookkeeping& bk, const ChartTemplate& tpl,
                                   const TemplateLineNote& note = {});

} // namespace velmora
