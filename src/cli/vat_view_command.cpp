// velmora-cli view vat: the values of the VAT pre-declaration for a date
// range as their window shows them; with --check, the checks of the
// postings run too and what they found follows the grid, a line each.
// Their questions are answered "continue": every posting is checked and
// the differences stand in the check column.
#include "cli/cli.h"
#include "cli/dialog_session.h"
#include "evaluations/listing_status.h"
#include "evaluations/vat_values.h"
#include "model/windows1252.h"
#include "output/listing_text.h"

#include <ostream>

namespace velmora::cli {
namespace {

constexpr const char* kVatViewUsage = "velmora-cli: view vat takes NAME [--from DATE --to DATE] [--check]\n";

// Quiet while the values are computed: the core keeps the findings, and
// they are printed after the grid instead of among the messages.
class FindingsPrompter : public Prompter {
public:
    explicit FindingsPrompter(Prompter& shown) : shown_(shown) {}
    MessageAnswer Show(const Message& message) override {
        if (!quiet_) return shown_.Show(message);
        return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    void SetQuiet(bool quiet) { quiet_ = quiet; }

private:
    Prompter& shown_;
    bool quiet_ = false;
};

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

} // namespace

int VatValuesOf(const Options& options, Session& configured, Bookkeeping& bk, VatValues& values, std::ostream& err) {
    CommandArguments split;
    std::string error;
    if (!SplitCommandArguments(options.Arguments, {"--from", "--to", "--check"}, split, error)) {
        err << "velmora-cli: " << error << "\n" << kVatViewUsage;
        return kUsage;
    }
    const bool from = split.Values.count("--from") > 0, to = split.Values.count("--to") > 0;
    if (split.Positional.size() != 2 || split.Positional[0] != "vat" || from != to) {
        err << kVatViewUsage;
        return kUsage;
    }
    VatValuesChoice choice;
    choice.CheckLinked = split.Flags.count("--check") > 0;
    if (from) {
        const auto fromText = Utf8To1252(split.Values.at("--from"));
        const auto toText = Utf8To1252(split.Values.at("--to"));
        if (!fromText || !toText) {
            err << kVatViewUsage;
            return kUsage;
        }
        choice.FromDateText = *fromText;
        choice.ToDateText = *toText;
    }
    FindingsPrompter findings(configured.prompter);
    Session session(findings, configured.status);
    TakeSettings(configured, session);
    Options named = options;
    named.Arguments = {split.Positional[1]};
    if (int status = OpenNamedBookkeeping(named, session, bk, OpenMode::ReadOnly); status != kOk) return status;

    const VatValuesRange range = PrepareVatValues(session, bk, choice);
    if (range.Focus != VatValuesField::None) return kRefused;
    findings.SetQuiet(true);
    values = BuildVatValues(session, bk, range, choice.CheckLinked);
    findings.SetQuiet(false);
    TellListingStatus(session, values.Shown.Status);
    return values.Shown.Status == ListingStatus::ReadFailed ? kFileProblem : kOk;
}

int VatView(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    Bookkeeping bk;
    VatValues values;
    if (const int status = VatValuesOf(options, session, bk, values, err); status != kOk) return status;
    WriteListingText(out, values.Shown, {session.Dates, session.Numbers});
    for (const std::string& finding : values.Findings) out << Utf8From1252(OneLine(finding)) << "\n";
    return kOk;
}

} // namespace velmora::cli
