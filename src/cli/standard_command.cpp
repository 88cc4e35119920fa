// velmora-cli standard: the standard-posting table as its list shows it,
// and the list's Definieren (a standard posting or an automatic
// definition, with the definition windows' checks), Verknüpfen and
// Löschen. Every change is saved with the structure at the end.
#include "cli/cli.h"
#include "model/structure_file.h"
#include "model/transaction_record.h"
#include "model/windows1252.h"
#include "posting/automatic_definition.h"
#include "posting/standard_posting_definition.h"
#include "posting/standard_table.h"
#include "posting/tax_links.h"

#include <charconv>
#include <map>
#include <optional>
#include <ostream>

namespace velmora::cli {
namespace {

// The usage text printed whenever the options fit none of these shapes; StandardCommand allows at
// most one action option, and Change picks the action from whichever one is present.
constexpr const char* kStandardUsage =
    "velmora-cli: standard takes NAME, and at most one of\n"
    "  --add --date D --amount A --account N --counter N --text T [--key LETTER] [--row ROW]\n"
    "  --add-auto --kind vat-received|vat-paid|discount-received|discount-given|user-tax --rate R\n"
    "             [--gross | --net] --account NUMBER [--extra TEXT] [--key LETTER] [--row ROW]\n"
    "  --link ROW --accounts N,N,...\n"
    "  --remove ROW\n";

// The heading of the last column of the printed table, in the three interface languages; Pick
// chooses by the session's language.
constexpr Text3 kTypeHeader{"Typ", "Type", "Type"};
// ShowError gives this message from DefinitionRow when no row from 1 to kMaxStandardPostings is
// empty, or when BeginDefinition refuses every empty row.
constexpr Text3 kNoEmptyRow{"Die Liste hat keine leere Zeile mehr.", "The list has no empty line left.",
                            "La liste n'a plus de ligne vide."};
// Link refuses with this message when the row is not an automatic row, or when its type is not a
// tax definition type.
constexpr Text3 kNotATaxDefinition{"Nur eine Steuer-Automatikbuchung kann verkn\xFCpft werden.",
                                   "Only an automatic tax transaction can be linked.",
                                   "Seule une transaction automatique de taxe peut \xEAtre li\xE9" "e."};

// The whole text must be a decimal int, or the result is false. An empty text, a leading '+' or a
// space fails, a value outside int range fails, and "12a" fails because parsing stops before the
// end. A leading minus is accepted; RowOf rejects it through its range check.
bool NumberOf(const std::string& text, int& number) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc() && end == text.data() + text.size();
}

// The range keeps every Standards[row] index in this file from 1 to kMaxStandardPostings, so "0"
// and "-2" are refused just as "x" is.
bool RowOf(const std::string& text, int& row) { return NumberOf(text, row) && row >= 1 && row <= kMaxStandardPostings; }

// Maps the option spellings to kinds and is built once. An unknown or misspelt name gives nullopt,
// which AddAutomatic turns into the usage text.
std::optional<AutomaticKind> KindNamed(const std::string& name) {
    static const std::map<std::string, AutomaticKind> kinds{{"vat-received", AutomaticKind::Mwst},
                                                            {"vat-paid", AutomaticKind::Vorst},
                                                            {"discount-received", AutomaticKind::SkontoErtr},
                                                            {"discount-given", AutomaticKind::SkontoAufw},
                                                            {"user-tax", AutomaticKind::Benutzer}};
    const auto it = kinds.find(name);
    return it == kinds.end() ? std::nullopt : std::optional<AutomaticKind>(it->second);
}

// Prints one caption line, then a header line: '#', the seven list headers 0 to 6, and the type
// header. After that comes one tab-separated line per shown row. Texts come from the books' code
// page as UTF-8; the row number, hot key, linked accounts and type are written as they are.
void PrintTable(const Bookkeeping& bk, UiLanguage lang, std::ostream& out) {
    out << Utf8From1252(Pick(lang, kStandardListCaption)) << "\n#";
    for (int c = 0; c <= 6; ++c) out << "\t" << Utf8From1252(StandardListHeader(lang, c, false));
    out << "\t" << Utf8From1252(Pick(lang, kTypeHeader)) << "\n";
    // Runs only up to StandardCount, not kMaxStandardPostings, and skips rows that show nothing,
    // so row numbers in the output can have gaps.
    for (int row = 1; row <= bk.StandardCount; ++row) {
        const StandardListRow r = StandardListRowOf(bk, row, lang);
        if (!r.ShowsSomething()) continue;
        std::string linked;
        // Joins the linked account numbers with commas, for example 4400 and 8400 give
        // "4400,8400". A row with no links gets an empty column.
        for (const LinkItem& item : LinkedItems(bk, row)) linked += (linked.empty() ? "" : ",") + std::to_string(item.Number);
        out << row << "\t" << Utf8From1252(r.Date) << "\t" << Utf8From1252(r.Amount) << "\t"
            << Utf8From1252(r.Account) << "\t" << Utf8From1252(r.CounterAccount) << "\t" << Utf8From1252(r.Text)
            << "\t" << r.HotKey << "\t" << linked << "\t" << bk.Standards[static_cast<std::size_t>(row)].StandardType
            << "\n";
    }
}

// The value of an option in the books' code page; false with a message
// for a character they cannot keep.
bool TextOption(const CommandArguments& split, const char* name, std::string& text, std::ostream& err) {
    // An absent option is a success that leaves the field as it was, so unset fields keep their
    // defaults.
    const auto it = split.Values.find(name);
    if (it == split.Values.end()) return true;
    std::optional<std::string> converted = Utf8To1252(it->second);
    if (!converted) {
        err << "velmora-cli: " << name << " holds a character the books cannot keep\n";
        return false;
    }
    text = std::move(*converted);
    return true;
}

// The row to define: --row, or the first empty one. An occupied --row of
// the same sort is changed, as the list's Ändern does.
int DefinitionRow(Session& session, Bookkeeping& bk, const CommandArguments& split, bool automatic) {
    // An unreadable or out-of-range --row gives -1, which DefineRow turns into a usage error. This
    // is separate from 0, which means refused.
    const auto given = split.Values.find("--row");
    if (given != split.Values.end()) {
        int row = 0;
        if (!RowOf(given->second, row)) return -1;
        const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
        // An occupied row of the same sort (automatic or not) is returned without BeginDefinition
        // and is then overwritten by the save. An occupied row of the other sort goes through
        // BeginDefinition like an empty one, and its answer decides.
        if (!IsEmptyStandardRow(def) && IsAutomaticRow(def) == automatic) return row;
        return BeginDefinition(session, bk, row) ? row : 0;
    }
    // An empty row that BeginDefinition refuses is skipped, and the search goes on to the next
    // empty row.
    for (int row = 1; row <= kMaxStandardPostings; ++row)
        if (IsEmptyStandardRow(bk.Standards[static_cast<std::size_t>(row)]) && BeginDefinition(session, bk, row))
            return row;
    ShowError(session.prompter, session.Language, kNoEmptyRow);
    return 0;
}

using TextOptions = std::initializer_list<std::pair<const char*, std::string*>>;

// Stops at the first option that cannot be converted. Options read before it are already written
// into their fields, but the caller then refuses the whole command.
bool ReadTextOptions(const CommandArguments& split, TextOptions fields, std::ostream& err) {
    for (const auto& [name, text] : fields)
        if (!TextOption(split, name, *text, err)) return false;
    return true;
}

// The row as the definition window's OK leaves it (`save` true when it
// went through), in the row --row names or the first empty one; prints it.
template <class Save>
int DefineRow(Session& session, Bookkeeping& bk, const CommandArguments& split, bool automatic,
              const std::string& hotKey, Save save, std::ostream& out, std::ostream& err) {
    // The key is checked before a row is chosen, so a bad letter never begins a definition. Row -1
    // gives kUsage, 0 or a failed save gives kRefused, and only a row that was saved is printed.
    if (HotKeyCodeOf(hotKey) < 0) {
        err << "velmora-cli: --key takes one letter A-Z\n";
        return kUsage;
    }
    const int row = DefinitionRow(session, bk, split, automatic);
    if (row < 0) return kUsage;
    if (row == 0 || !save(row)) return kRefused;
    out << row << "\n";
    return kOk;
}

int AddStandard(Session& session, Bookkeeping& bk, const CommandArguments& split, std::ostream& out,
                std::ostream& err) {
    StandardPostingFields typed;
    if (!ReadTextOptions(split,
                         {{"--date", &typed.Date}, {"--amount", &typed.Amount}, {"--account", &typed.Account},
                          {"--counter", &typed.CounterAccount}, {"--text", &typed.Text}, {"--key", &typed.HotKey}},
                         err))
        return kRefused;
    // After conversion each character takes one byte, so size() counts characters. A text one
    // character over kPostingTextSize is refused rather than cut.
    if (typed.Text.size() > kPostingTextSize) {
        err << "velmora-cli: the text has " << typed.Text.size() << " characters; at most " << kPostingTextSize
            << " are kept\n";
        return kRefused;
    }
    return DefineRow(session, bk, split, false, typed.HotKey, [&](int row) {
        // A save counts as done only when no field of the definition was flagged.
        return SaveStandardPosting(session, bk, row, typed) == StandardPostingField::None;
    }, out, err);
}

int AddAutomatic(Session& session, Bookkeeping& bk, const CommandArguments& split, std::ostream& out,
                 std::ostream& err) {
    const auto kindName = split.Values.find("--kind");
    const std::optional<AutomaticKind> kind =
        kindName == split.Values.end() ? std::nullopt : KindNamed(kindName->second);
    const bool gross = split.Flags.count("--gross") != 0, net = split.Flags.count("--net") != 0;
    // --gross is refused for vat-paid and user-tax, and --net is allowed only with user-tax, so
    // the two flags can never pass together. A missing or unknown --kind also ends here.
    if (!kind || (gross && (*kind == AutomaticKind::Vorst || *kind == AutomaticKind::Benutzer)) ||
        (net && *kind != AutomaticKind::Benutzer)) {
        err << kStandardUsage;
        return kUsage;
    }
    AutomaticDefinitionFields typed;
    typed.Kind = *kind;
    // --gross sets SkBasis for every kind that takes it, but sets StBasis only for vat-received.
    // For example, discount-given with --gross gives StBasis false and SkBasis true.
    typed.StBasis = gross && *kind == AutomaticKind::Mwst;
    typed.SkBasis = gross;
    typed.BenutzerBasis = net;
    if (!ReadTextOptions(split,
                         {{"--rate", &typed.Rate}, {"--account", &typed.AccountNumber},
                          {"--extra", &typed.AdditionalText}, {"--key", &typed.HotKey}},
                         err))
        return kRefused;
    // For example, with room 20, a 10-character --extra and a rate that cleans to 12 characters
    // make 22, so the command is refused. An empty --extra passes whatever the rate's length, and
    // any --extra over 10 characters is refused on its own.
    const std::size_t room = AdditionalTextRoom(typed.Kind, session.Language);
    // The window takes no more of the additional text than the posting
    // text has room for beside the rate; a long rate alone is only shown cut.
    if (typed.AdditionalText.size() > 10 ||
        (!typed.AdditionalText.empty() && typed.AdditionalText.size() + CleanedRateText(typed.Rate).size() > room)) {
        err << "velmora-cli: --extra and the rate together take at most " << room
            << " characters here (--extra at most 10), so that the text fits a posting\n";
        return kRefused;
    }
    return DefineRow(session, bk, split, true, typed.HotKey, [&](int row) {
        return SaveAutomaticDefinition(session, bk, row, typed) == AutomaticField::None;
    }, out, err);
}

int Link(Session& session, Bookkeeping& bk, int row, const std::string& accounts, std::ostream& err) {
    const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
    if (!IsAutomaticRow(def) || !IsTaxDefinitionType(def.StandardType)) {
        ShowError(session.prompter, session.Language, kNotATaxDefinition);
        return kRefused;
    }
    // The linkable accounts are taken once, before any link is added.
    const std::vector<LinkItem> linkable = LinkableAccounts(bk);
    std::size_t start = 0;
    // Uses `<=` so that the last segment is read after the final comma. For "4400,8400": the first
    // segment is "4400" and start becomes 5; find then returns npos, which is clamped to 9, giving
    // "8400"; start becomes 10 and the loop ends. An empty text, ",,", or a trailing comma gives
    // an empty segment, which NumberOf refuses.
    while (start <= accounts.size()) {
        const std::size_t comma = std::min(accounts.find(',', start), accounts.size());
        int number = 0;
        if (!NumberOf(accounts.substr(start, comma - start), number)) {
            err << "velmora-cli: --accounts takes account numbers separated by commas\n";
            return kUsage;
        }
        if (std::none_of(linkable.begin(), linkable.end(), [number](const LinkItem& i) { return i.Number == number; })) {
            err << "velmora-cli: " << number << " is not an expense or revenue account on the detail level\n";
            return kRefused;
        }
        // Links added before a refusal remain in memory only, because StandardCommand saves only
        // after kOk.
        if (!AddLink(session, bk, row, number)) return kRefused;
        start = comma + 1;
    }
    return kOk;
}

int Change(Session& session, Bookkeeping& bk, const CommandArguments& split, std::ostream& out, std::ostream& err) {
    // --add and --add-auto are handled first. Otherwise the caller has ensured that exactly one of
    // --link or --remove is present, so at() finds the key.
    if (split.Flags.count("--add")) return AddStandard(session, bk, split, out, err);
    if (split.Flags.count("--add-auto")) return AddAutomatic(session, bk, split, out, err);
    int row = 0;
    const bool link = split.Values.count("--link") != 0;
    if (!RowOf(split.Values.at(link ? "--link" : "--remove"), row)) {
        err << kStandardUsage;
        return kUsage;
    }
    // StandardCommand accepts --link only together with --accounts, so this lookup always
    // succeeds.
    if (link) return Link(session, bk, row, split.Values.at("--accounts"), err);
    // Removing a row always answers kOk; whatever changed is saved by the caller.
    DeleteStandardRow(bk, row);
    return kOk;
}

} // namespace

int StandardCommand(const Options& options, Session& session, std::ostream& out, std::ostream& err) {
    CommandArguments split;
    std::string error;
    const std::set<std::string> allowed{"--add", "--add-auto", "--link", "--remove", "--date", "--amount",
                                        "--account", "--counter", "--text", "--key", "--row", "--kind",
                                        "--rate", "--gross", "--net", "--extra", "--accounts"};
    if (!SplitCommandArguments(options.Arguments, allowed, split, error)) {
        err << "velmora-cli: " << error << "\n" << kStandardUsage;
        return kUsage;
    }
    // Counts the action options. Options that belong to an action, such as --date, are still
    // accepted when no action is given, and the table is printed without them.
    const int actions = static_cast<int>(split.Flags.count("--add") + split.Flags.count("--add-auto") +
                                         split.Values.count("--link") + split.Values.count("--remove"));
    if (split.Positional.size() != 1 || actions > 1 ||
        (split.Values.count("--link") != 0) != (split.Values.count("--accounts") != 0)) {
        err << kStandardUsage;
        return kUsage;
    }
    Options named = options;
    named.Arguments = {split.Positional[0]};
    Bookkeeping bk;
    // The books open for writing only when an action was given; a plain listing opens them
    // read-only.
    const OpenMode mode = actions == 0 ? OpenMode::ReadOnly : OpenMode::ReadWrite;
    if (int status = OpenNamedBookkeeping(named, session, bk, mode); status != kOk) return status;
    int status = kOk;
    if (actions == 0) PrintTable(bk, session.Language, out);
    else status = Change(session, bk, split, out, err);
    // What was refused changed nothing; what went through is kept.
    if (status == kOk && SaveStructureIfDirty(session, bk) != 0) status = kFileProblem;
    // Reached on every path after a successful open, whether the change was refused or done.
    CloseBookkeeping(session, bk);
    return status;
}

} // namespace velmora::cli
