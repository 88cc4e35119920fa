// velmora-cli vat-lines: the lines of the VAT pre-declaration as their
// window shows them; with --load, the lines of a UTF-8 text file (one line
// a line: description or expression, revenue account, tax account,
// separated by tabs), each through the window's checks. The first line
// refused is named and nothing is saved.
#include "cli/cli.h"
#include "evaluations/vat_line_definitions.h"
#include "model/structure_file.h"
#include "model/windows1252.h"
#include "platform/regular_file.h"

#include <ostream>
#include <sstream>

namespace velmora::cli {
namespace {

constexpr const char* kVatLinesUsage = "velmora-cli: vat-lines takes NAME [--load FILE]\n";
// The largest file ReadRegularFile is allowed to read for --load, one MiB.
constexpr std::size_t kLinesFileMaxBytes = 1024 * 1024;

void PrintLines(const Session& session, const Bookkeeping& bk, std::ostream& out) {
    const VatDefinitionTexts texts = VatDefinitionCaptions(session.Language);
    out << Utf8From1252(texts.Window) << "\n";
    for (std::size_t c = 0; c < texts.Headers.size(); ++c) {
        std::string header = texts.Headers[c];
        // A header may contain a line break, which is replaced by a space so the header row stays
        // on one tab-separated line.
        for (char& ch : header)
            if (ch == '\n') ch = ' ';
        out << (c == 0 ? "" : "\t") << Utf8From1252(header);
    }
    out << "\n";
    // Lines run from 1 to VatLineCount. An account number of 0 is printed as an empty column, so a
    // line without accounts ends in two tabs.
    for (int k = 1; k <= bk.VatLineCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        out << k << "\t" << Utf8From1252(NormalisedVatLineText(bk.VatLineText[at])) << "\t"
            << (bk.VatLineLong2[at] != 0 ? std::to_string(bk.VatLineLong2[at]) : "") << "\t"
            << (bk.VatLineLong1[at] != 0 ? std::to_string(bk.VatLineLong1[at]) : "") << "\n";
    }
}

VatLineEntry EntryOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    // Pads missing fields with empty strings and drops any after the third. For example,
    // "Umsatz\t8400" gives "Umsatz", "8400" and "". std::getline yields nothing for an empty line,
    // so it gives three empty fields.
    fields.resize(3);
    return {fields[0], fields[1], fields[2]};
}

int Load(Session& session, Bookkeeping& bk, const std::string& file, std::ostream& err) {
    std::string bytes, problem;
    if (!ReadRegularFile(file, kLinesFileMaxBytes, bytes, problem)) {
        err << "velmora-cli: vat-lines: cannot read " << problem << "\n";
        return kFileProblem;
    }
    std::vector<VatLineEntry> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        // Removes the carriage return of CRLF line endings before conversion, so it does not reach
        // the description.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::optional<std::string> converted = Utf8To1252(line);
        if (!converted) {
            // lines.size() + 1 is the 1-based number of the line that failed.
            err << "velmora-cli: " << file << ":" << lines.size() + 1 << ": a character the books cannot keep\n";
            return kRefused;
        }
        lines.push_back(EntryOf(*converted));
    }
    // A non-zero answer is the number of the refused line, and the command stops before saving.
    // The structure is saved only after every line was accepted, and a failed save gives
    // kFileProblem.
    if (const int refused = ReplaceVatLines(session, bk, lines); refused != 0) {
        err << "velmora-cli: " << file << ":" << refused << ": the line is refused; nothing was saved\n";
        return kRefused;
    }
    return SaveStructureIfDirty(session, bk) == 0 ? kOk : kFileProblem;
}

} // namespace

int VatLinesCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--load"}, split, error) || split.Positional.size() != 1) {
        // The error text is empty when the options split but the number of names is wrong, so only
        // the usage text is printed.
        err << (error.empty() ? "" : "velmora-cli: " + error + "\n") << kVatLinesUsage;
        return kUsage;
    }
    const bool load = split.Values.count("--load") != 0;
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    // The books open for writing only with --load.
    if (int status = OpenNamedBookkeeping(named, session, bk, load ? OpenMode::ReadWrite : OpenMode::ReadOnly);
        status != kOk)
        return status;
    if (load) {
        // A failed load returns before printing. After a successful load, the new lines are
        // printed.
        if (int status = Load(session, bk, split.Values.at("--load"), err); status != kOk) return status;
    }
    PrintLines(session, bk, out);
    return kOk;
}

} // namespace velmora::cli
