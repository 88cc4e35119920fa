#pragma once
// velmora-cli: the same core operations as the windows, without a screen.
// It never asks: a question the windows would ask is refused.
#include "evaluations/listing.h"
#include "evaluations/vat_values.h"
#include "model/bookkeeping.h"
#include "model/report_key.h"
#include "model/session.h"
#include "output/listing_export.h"
#include "shell/open_bookkeeping.h"

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmora::cli {

enum ExitStatus { kOk = 0, kRefused = 1, kUsage = 2, kFileProblem = 3 };

struct Options {
    std::string Command;
    std::vector<std::string> Arguments; // after the command, options removed
    bool Json = false;
    bool Yes = false; // --yes: the answer to the question the command would ask
    std::string Dir;
    std::string Lang;
    std::string DateFormat;
    std::string Decimal;
    std::string Thousands;
    std::string PasswordFile;
};

// Parses the global options and the command; false with a message on a usage error.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
// Applies the options (and the profile settings they do not override) to the session.
bool ConfigureSession(const Options& options, Session& session, std::string& error);

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The options a command reads itself (after its name); true when the option
// takes a value.
const std::map<std::string, bool>& CommandOptions();
struct CommandArguments {
    std::vector<std::string> Positional;
    std::map<std::string, std::string> Values;
    std::set<std::string> Flags;
};
// Splits a command's arguments; false with a message for an option the
// command does not take or a missing value.
bool SplitCommandArguments(const std::vector<std::string>& args, const std::set<std::string>& allowed,
                           CommandArguments& split, std::string& error);
std::size_t PositionalCount(const std::vector<std::string>& args);

int InfoCommand(const Options& options, Session& session, std::ostream& out);
int UpgradeCommand(const Options& options, Session& session, std::ostream& out);
int CheckCommand(const Options& options, Session& session, std::ostream& out);
int NewCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int CarryForwardCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int PostCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int ClientsCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
// A view's listing, which evaluation it is, and what an export of it names.
struct ViewOutput {
    // For a printout or an export: the account sheet then lists every
    // posting, beyond the rows the screen takes.
    bool ForOutput = false;
    Listing Shown;
    velmora::Evaluation Evaluation = velmora::Evaluation::AccountSheet;
    ExportSubject Subject;
};
// The listing a view names (its kind, NAME and options, as velmora-cli view
// takes them), the bookkeeping opened read-only into `bk`; kOk, or the
// exit status (the reason told on `err`).
int BuildViewListing(const Options& options, Session& session, Bookkeeping& bk, ViewOutput& out, std::ostream& err);
// The VAT pre-declaration's values as velmora-cli view vat takes its
// options; the bookkeeping's model stays in `bk` (its files are closed).
int VatValuesOf(const Options& options, Session& session, Bookkeeping& bk, VatValues& values, std::ostream& err);
int PrintCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int ExportCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int ImportCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int BackupCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int RestoreCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int DeleteCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int RepairCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int AccountsCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int ChartCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int ViewCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int PeriodicCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int DueCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int SearchCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int PlanCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int StatisticsView(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int VatView(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int VatLinesCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int StandardCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int MemoCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int MemosView(const Options& options, Session& session, std::ostream& out, std::ostream& err);
int GenerateCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err);

// The key of the password in --password-file when it verifies against the
// key line; otherwise nothing, with the message (noFileGiven when the option
// is missing) shown. unreadable is set when the file cannot be read.
// Told when a protected bookkeeping is opened without --password-file.
inline constexpr Text3 kProtectedBooks{"Diese Buchhaltung ist mit einem Passwort gesch\xFCtzt (--password-file).",
                           "This bookkeeping is protected by a password (--password-file).",
                           "Cette comptabilit\xE9 est prot\xE9g\xE9" "e par un mot de passe (--password-file)."};

std::optional<ScramblingKey> KeyFromPasswordFile(const Options& options, Session& session, const std::string& keyLine,
                                                 const Text3& noFileGiven, bool* unreadable = nullptr);

// Opens the bookkeeping named by the one argument; an exit status.
int OpenNamedBookkeeping(const Options& options, Session& session, Bookkeeping& bk, OpenMode mode,
                         OpenOutcome* outcome = nullptr);

} // namespace velmora::cli
