// velmora-cli chart: the chart of accounts as the editor's grid shows it;
// with --load, a chart set up from a template file by typing its rows into
// the editor, so that every row passes exactly the editor's checks.
//
// The template is UTF-8 text (a byte order mark and CR LF line ends are
// taken too), one row a line: number, name, level 1-4 and kind 1-8,
// separated by tabs; an empty line stands for an empty row. The kind is
// chosen before the level, as with the editor's buttons: a debtor,
// creditor, interim or capital row is always put on level 4. Empty lines
// after the last account are not kept.
#include "chart/chart_editor.h"
#include "cli/cli.h"
#include "platform/regular_file.h"
#include "cli/dialog_session.h"
#include "model/windows1252.h"

#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>

namespace velmora::cli {
namespace {

// A template of a full chart takes some 50 kB; a file far beyond that is
// not a chart template.
constexpr std::size_t kTemplateMaxBytes = 2 * 1024 * 1024;

// The row checks' messages, told with the line of the template they refuse.
class LinePrompter : public Prompter {
public:
    LinePrompter(Prompter& shown, std::ostream& err) : shown_(shown), err_(err) {}
    void At(std::string where) { where_ = std::move(where); }
    MessageAnswer Show(const Message& message) override {
        if (!where_.empty()) err_ << "velmora-cli: " << where_ << ": ";
        return shown_.Show(message);
    }

private:
    Prompter& shown_;
    std::ostream& err_;
    std::string where_;
};

struct TemplateRow {
    int Line = 0;
    bool Empty = true;
    std::string Number, Name; // Windows-1252
    int Level = 0, Kind = 0;
};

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

int Code(const std::string& text, int highest) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '0' + highest ? text[0] - '0' : 0;
}

// One template line as the fields of the editor would take it; a line that
// no typing could produce is refused with what is wrong.
std::optional<TemplateRow> ParseLine(std::string line, int number, std::string& problem) {
    TemplateRow row;
    row.Line = number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.find_first_not_of(" \t") == std::string::npos) return row;
    const std::optional<std::string> text = Utf8To1252(line);
    if (!text) {
        problem = "not UTF-8, or a character the books cannot keep";
        return std::nullopt;
    }
    const std::vector<std::string> fields = SplitTabs(*text);
    if (fields.size() != 4) {
        problem = "four fields separated by tabs expected: number, name, level, kind";
        return std::nullopt;
    }
    row.Empty = false;
    row.Number = fields[0];
    row.Name = fields[1];
    row.Level = Code(fields[2], 4);
    row.Kind = Code(fields[3], 8);
    if (row.Number.size() > kAccountNumberMaxLength)
        problem = "the account number field takes at most " + std::to_string(kAccountNumberMaxLength) + " characters";
    else if (row.Name.size() > kAccountNameMaxLength)
        problem = "the name field takes at most " + std::to_string(kAccountNameMaxLength) + " characters";
    else if (row.Level == 0)
        problem = "the level is 1, 2, 3 or 4";
    else if (row.Kind == 0)
        problem = "the kind is a code from 1 to 8";
    if (!problem.empty()) return std::nullopt;
    return row;
}

void PrintGrid(const ChartEditor& editor, int rows, std::ostream& out) {
    for (int r = 0; r <= rows; ++r) {
        const ChartGridRow& g = editor.GridRow(r);
        for (int c = 0; c < kChartGridColumns; ++c)
            out << (c ? "\t" : "") << Utf8From1252(g[static_cast<std::size_t>(c)]);
        out << "\n";
    }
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
bool TypeRows(ChartEditor& editor, const std::vector<TemplateRow>& rows, LinePrompter& prompter,
              const std::string& file) {
    int row = 0;
    for (const TemplateRow& t : rows) {
        if (t.Empty) continue;
        prompter.At(file + ":" + std::to_string(t.Line));
        ++row;
        if (editor.CurrentRow() != row && editor.SelectRow(row).ErrorField != 0) return false;
        editor.NumberTyped(t.Number);
        editor.EnterInNumber();
        editor.NameTyped(t.Name);
        editor.ChooseKind(t.Kind);
        editor.ChooseLevel(t.Level);
        if (editor.EnterInName().ErrorField != 0) return false;
    }
    for (const TemplateRow& t : rows) {
        if (!t.Empty || t.Line > row) continue;
        prompter.At(file + ":" + std::to_string(t.Line));
        if (editor.SelectRow(t.Line).ErrorField != 0 || editor.InsertLine().ErrorField != 0) return false;
        ++row;
    }
    prompter.At("");
    return true;
}

int Load(const Options& options, Session& configured, const std::string& file, std::ostream& err) {
    std::string bytes, problem;
    if (!ReadRegularFile(file, kTemplateMaxBytes, bytes, problem)) {
        err << "velmora-cli: chart: cannot read " << problem << "\n";
        return kFileProblem;
    }
    std::istringstream in(bytes);
    std::vector<TemplateRow> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::optional<TemplateRow> row = ParseLine(line, number, problem);
        if (!row) {
            err << "velmora-cli: " << file << ":" << number << ": " << problem << "\n";
            return kRefused;
        }
        rows.push_back(*row);
    }
    while (!rows.empty() && rows.back().Empty) rows.pop_back();
    // An empty template would only empty the chart: that is not loading one.
    if (rows.empty()) {
        err << "velmora-cli: " << file << ": the template holds no account\n";
        return kRefused;
    }
    if (rows.size() > static_cast<std::size_t>(kMaxAccounts)) {
        err << "velmora-cli: " << file << ": a chart has at most " << kMaxAccounts << " rows\n";
        return kRefused;
    }

    LinePrompter prompter(configured.prompter, err);
    Session session(prompter, configured.status);
    TakeSettings(configured, session);
    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(options, session, bk, OpenMode::ReadWrite); status != kOk) return status;
    if (bk.TransactionCount > 0) {
        err << "velmora-cli: chart: " << options.Arguments[0]
            << " has postings; its chart is changed in the editor, account by account\n";
        CloseBookkeeping(session, bk);
        return kRefused;
    }
    ChartEditor editor(session, bk);
    ClearChart(editor, bk);
    // A refused row leaves the files untouched: only closing the editor
    // writes, and it is not closed.
    int status = kRefused;
    if (TypeRows(editor, rows, prompter, file)) {
        const ChartCloseResult closed = editor.Close();
        status = !closed.Closed ? (closed.Step.ErrorField != 0 ? kRefused : kFileProblem)
                 : bk.StructureDirty != 0 ? kFileProblem
                                          : kOk;
    }
    CloseBookkeeping(session, bk);
    return status;
}

} // namespace

int ChartCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments args;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--load"}, args, error)) {
        err << "velmora-cli: chart: " << error << "\n";
        return kUsage;
    }
    Options named = options;
    named.Arguments = args.Positional;
    if (args.Values.count("--load")) return Load(named, session, args.Values["--load"], err);

    Bookkeeping bk;
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;
    const ChartEditor editor(session, bk);
    PrintGrid(editor, bk.AccountCount, out);
    CloseBookkeeping(session, bk);
    return kOk;
}

} // namespace velmora::cli
