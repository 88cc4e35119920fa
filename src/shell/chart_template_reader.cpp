// Reading a chart template file: every line is taken as it stands or the
// file is refused with the line and the reason, so that what the user wrote
// is never half taken.
#include "shell/chart_template.h"

#include "chart/chart_editor.h"
#include "posting/standard_table.h"
#include "model/windows1252.h"

#include <charconv>
#include <map>
#include <sstream>

namespace velmora {
namespace {

// Lines before the first section header are chart rows. A header switches the section for every
// line after it, and no header leads back to the chart.
enum class Section { Chart, Automatic, VatLines };

// Yields at least one field, plus one more per tab. "a\tb" gives two fields, an empty line gives
// one empty field, and a trailing tab gives an empty last field, so the field counts below see
// every tab.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// A single digit from 1 to highest, else 0, which callers treat as refusal. With highest 4, "3"
// gives 3, while "5", "03" and "" give 0.
int Code(const std::string& text, int highest) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '0' + highest ? text[0] - '0' : 0;
}

// One chart row as the editor's fields would take it; a row that no typing
// could produce is refused with what is wrong.
std::string ReadChartRow(const std::vector<std::string>& fields, TemplateChartRow& row) {
    if (fields.size() != 4) return "four fields separated by tabs expected: number, name, level, kind";
    row.Empty = false;
    row.Number = fields[0];
    row.Name = fields[1];
    row.Level = Code(fields[2], 4);
    row.Kind = Code(fields[3], 8);
    // The line is already in the single-byte code page here, so the size counts characters.
    if (row.Number.size() > kAccountNumberMaxLength)
        return "the account number field takes at most " + std::to_string(kAccountNumberMaxLength) + " characters";
    if (row.Name.size() > kAccountNameMaxLength)
        return "the name field takes at most " + std::to_string(kAccountNameMaxLength) + " characters";
    if (row.Level == 0) return "the level is 1, 2, 3 or 4";
    if (row.Kind == 0) return "the kind is a code from 1 to 8";
    return "";
}

// Reads positive account numbers separated by commas and appends them to numbers; an empty text
// gives none and passes. Each piece must be digits only, so "12,34" passes while " 12" or ",12"
// fails.
bool ReadNumberList(const std::string& text, std::vector<std::int32_t>& numbers) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::int32_t number = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        const auto [end, ec] = std::from_chars(first, last, number);
        // end != last refuses trailing characters such as "12a"; "-5" parses but fails the lower
        // bound.
        if (ec != std::errc() || end != last || number <= 0 || number > kMaxAccountNumber) return false;
        numbers.push_back(number);
        start = comma + 1;
    }
    return true;
}

std::string ReadAutomatic(const std::vector<std::string>& f, TemplateAutomatic& a) {
    static const std::map<std::string, AutomaticKind> kinds{{"vat-received", AutomaticKind::Mwst},
                                                            {"vat-paid", AutomaticKind::Vorst},
                                                            {"discount-received", AutomaticKind::SkontoErtr},
                                                            {"discount-given", AutomaticKind::SkontoAufw},
                                                            {"user-tax", AutomaticKind::Benutzer}};
    if (f.size() != 7) return "seven fields separated by tabs expected: kind, rate, basis, account, extra, key, linked";
    const auto kind = kinds.find(f[0]);
    if (kind == kinds.end())
        return "the kind is vat-received, vat-paid, discount-received, discount-given or user-tax";
    AutomaticDefinitionFields& d = a.Fields;
    d.Kind = kind->second;
    // Gross is allowed for vat-received and both discount kinds, net only for user-tax, and an
    // empty basis for any kind.
    const bool gross = f[2] == "gross", net = f[2] == "net";
    if (!f[2].empty() && !gross && !net) return "the basis is empty, gross or net";
    if ((gross && (d.Kind == AutomaticKind::Vorst || d.Kind == AutomaticKind::Benutzer)) ||
        (net && d.Kind != AutomaticKind::Benutzer))
        return "this kind has no such basis";
    // Worked: vat-received with gross sets StBasis and SkBasis, and discount-given with gross sets
    // only SkBasis. User-tax with net sets only BenutzerBasis, and an empty basis sets none.
    d.StBasis = gross && d.Kind == AutomaticKind::Mwst;
    d.SkBasis = gross;
    d.BenutzerBasis = net;
    // The rate must already be in its cleaned form, so the text kept in Rate, which the writer
    // writes back, is the text the user wrote.
    if (!RateOf(f[1]) || CleanedRateText(f[1]) != f[1]) return "the rate is a number above 0 and below 100";
    d.Rate = f[1];
    // The account number is not checked here; it meets the definition checks only when the
    // template is applied.
    d.AccountNumber = f[3];
    d.AdditionalText = f[4];
    if (d.AdditionalText.size() > 10) return "the extra text takes at most 10 characters";
    d.HotKey = f[5];
    if (HotKeyCodeOf(d.HotKey) < 0) return "the key is one letter A-Z, or empty";
    if (!ReadNumberList(f[6], a.Linked)) return "the linked accounts are account numbers separated by commas";
    return "";
}

// Taken by value so that it can be padded: with one or two fields, the missing accounts stay
// empty. No field is checked here; the VAT lines checks run when the template is applied.
std::string ReadVatLine(std::vector<std::string> f, TemplateVatLine& v) {
    if (f.size() > 3) return "at most three fields separated by tabs expected: text, revenue account, tax account";
    f.resize(3);
    v.Text = f[0];
    v.RevenueAccount = f[1];
    v.TaxAccount = f[2];
    return "";
}

// The line without its line end, the file's byte order mark, and in the
// books' code page; false when it holds a character the books cannot keep.
bool PrepareLine(std::string& line, int number) {
    // Drops the carriage return of a CRLF line end, which getline leaves in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A byte order mark can only open the file, so it is looked for on the first line only.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    std::optional<std::string> text = Utf8To1252(line);
    if (!text) return false;
    line = std::move(*text);
    return true;
}

// Strips the leading hashes, spaces and tabs: "# Standard chart" gives "Standard chart", and a
// lone "#" gives an empty title.
std::string TitleOf(const std::string& comment) {
    const std::size_t start = comment.find_first_not_of("# \t");
    return start == std::string::npos ? std::string() : comment.substr(start);
}

} // namespace

std::optional<ChartTemplate> ParseChartTemplate(const std::string& bytes, TemplateProblem& problem) {
    ChartTemplate tpl;
    Section section = Section::Chart;
    std::istringstream in(bytes);
    std::string line;
    auto refuse = [&problem](int number, std::string what) {
        problem = {number, std::move(what)};
        return std::nullopt;
    };
    for (int number = 1; std::getline(in, line); ++number) {
        if (!PrepareLine(line, number)) return refuse(number, "not UTF-8, or a character the books cannot keep");
        if (!line.empty() && line[0] == '#') {
            if (number == 1) tpl.Title = TitleOf(line);
            continue;
        }
        // Headers must match exactly once the CR is stripped, so a trailing blank makes an unknown
        // section. A header seen a second time appends to the same lists again.
        if (line == "[automatic]" || line == "[vat-lines]") {
            section = line == "[automatic]" ? Section::Automatic : Section::VatLines;
            (section == Section::Automatic ? tpl.HasAutomatics : tpl.HasVatLines) = true;
            continue;
        }
        if (!line.empty() && line[0] == '[') return refuse(number, "unknown section: " + line);
        // Blank lines are skipped in the other sections but kept in the chart, where each one
        // stands for an empty line.
        if (IsBlankLine(line) && section != Section::Chart) continue;
        std::string what;
        if (section == Section::Chart) {
            TemplateChartRow row;
            row.Line = number;
            if (!IsBlankLine(line)) what = ReadChartRow(SplitTabs(line), row);
            tpl.Rows.push_back(row);
        } else if (section == Section::Automatic) {
            tpl.Automatics.push_back({number, {}, {}});
            what = ReadAutomatic(SplitTabs(line), tpl.Automatics.back());
        } else {
            tpl.VatLines.push_back({number, "", "", ""});
            what = ReadVatLine(SplitTabs(line), tpl.VatLines.back());
        }
        if (!what.empty()) return refuse(number, what);
    }
    // Empty lines after the last account are no part of the chart.
    while (!tpl.Rows.empty() && tpl.Rows.back().Empty) tpl.Rows.pop_back();
    // An empty chart would only empty the bookkeeping's: that is no template.
    if (tpl.Rows.empty()) return refuse(0, "the template holds no account");
    // The limit counts the empty rows between accounts, since each takes a row of the chart.
    if (tpl.Rows.size() > static_cast<std::size_t>(kMaxAccounts))
        return refuse(0, "a chart has at most " + std::to_string(kMaxAccounts) + " rows");
    return tpl;
}

} // namespace velmora
