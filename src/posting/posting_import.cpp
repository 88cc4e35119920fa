#include "posting/posting_import.h"

#include "model/amount_entry.h"
#include "model/dates.h"
#include "model/text_helpers.h"
#include "model/transaction_record.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "posting/standard_posting_definition.h"

#include <cmath>
#include <limits>

namespace velmora {
namespace {

// 32700 postings of a few dozen bytes each; a file far beyond is no
// import file, and reading it whole must not fill the memory.
constexpr std::size_t kImportMaxBytes = 64 * 1024 * 1024;

constexpr Text3 kErrorWord{"Fehler: ", "Error: ", "Erreur: "};
constexpr Text3 kReasons[6] = {
    {"Unzul\xE4ssiges Datum", "Illegal date", "Date ill\xE9gale"},
    {"Unzul\xE4ssiger Betrag", "Illegal amount", "Montant ill\xE9gal"},
    {"Kontonummer K1 existiert nicht", "First account no. not existing", "Le premier compte n'existe pas"},
    {"Kontonummer K2 existiert nicht", "Second account no. not existing", "Le deuxi\xE8me compte n'existe pas"},
    {"Fehlender Buchungstext", "Missing description", "Libell\xE9 manquant"},
    {"Mehr als f\xFCnf Felder", "More than five fields", "Plus de cinq champs"}};
constexpr Text3 kReadFailed{"Fehler beim Lesen der Datei ", "Error when trying to read data from ",
                            "Erreur de lecture du fichier "};
constexpr Text3 kReadFailedTitle{"Fehler", "Error", "Erreur"};
// The same English words in every language, as a file error has always been told.
constexpr const char* kWriteFailed = "Error writing file ";
constexpr Text3 kFull{
    "Die Buchungsdatei ist voll (32700 Buchungen). %1 Buchungen wurden importiert; der Rest der Datei wurde weder "
    "importiert noch ins Fehlerprotokoll geschrieben.",
    "The transaction file is full (32700 transactions). %1 transactions were imported; the rest of the file was "
    "neither imported nor logged.",
    "Le fichier des transactions est plein (32700 transactions). %1 transactions ont \xE9t\xE9 import\xE9" "es; le "
    "reste du fichier n'a \xE9t\xE9 ni import\xE9 ni enregistr\xE9 dans le journal des erreurs."};

// The lines of the file, each without its line end (CR LF or LF); a last
// line without one counts, an end after the last line adds none.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The day code the first field means, rounded as the Part's numbers are;
// nothing when it is no number of the 16-bit field it is kept in.
std::optional<int> DayCodeOf(const std::string& text) {
    const double value = std::nearbyint(NumericValue(text));
    if (!(value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<int>(value);
}

void Tell(Session& session, const std::string& text, const Text3& title, MessageIcon icon) {
    session.prompter.Show({text, session.Text(title), icon, MessageButtons::Ok});
}

} // namespace

ImportFields SplitImportLine(const std::string& line) {
    ImportFields fields;
    std::size_t field = 0, start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::string text = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (field < fields.Field.size())
            fields.Field[field] = text;
        else
            fields.MoreFields = true;
        if (tab == std::string::npos) break;
        start = tab + 1;
        ++field;
    }
    return fields;
}

std::string ImportRejectionReason(int errorField, UiLanguage lang) {
    return errorField >= 1 && errorField <= 6 ? Pick(lang, kReasons[errorField - 1]) : std::string();
}

ImportLineResult ImportPostingLine(Session& session, Bookkeeping& bk, StaleViews& views, AutomaticEntryRun& run,
                                   const ImportFields& fields) {
    ImportLineResult result;
    // The text would take the rest of the line: a tab in it leaves no
    // telling where it ends.
    if (fields.MoreFields) {
        result.ErrorField = 6;
        return result;
    }
    const std::optional<int> dayCode = DayCodeOf(fields.Field[0]);
    const int month = dayCode ? (*dayCode - 1) / 31 + 1 : 0;
    const int day = dayCode ? *dayCode - month * 31 + 31 : 0;
    if (!dayCode || month < 1 || month > 12 || day < 1 || day > 31) {
        result.ErrorField = 1;
        return result;
    }
    // Read as meant under the user's settings, or refused: a grouped
    // number is never taken for a small one.
    const std::optional<Currency> amount = ReadAmount(fields.Field[1], session.Numbers);
    if (!amount) {
        result.ErrorField = 2;
        return result;
    }
    // The stored record keeps the first 30 characters of the text.
    std::string text = fields.Field[4];
    if (text.size() > kPostingTextSize) text.resize(kPostingTextSize);
    bk.Views.AutoEntryConfirmed = 1;
    const AutomaticEntryResult entered = EnterAutomaticPosting(
        session, bk, views, run, {*dayCode, PlainAmountText(*amount), fields.Field[2], fields.Field[3], text, 0});
    result.ErrorField = entered.ErrorField;
    result.Numbers = entered.Numbers;
    result.CapacityReached = entered.CapacityReached;
    result.WriteFailed = entered.WriteFailed;
    return result;
}

ImportOutcome ImportPostingFile(Session& session, Bookkeeping& bk, StaleViews& views,
                                AutomaticEntryObserver* observer, const std::filesystem::path& file) {
    ImportOutcome outcome;
    outcome.Log = session.ProgramDir / kImportLogName;
    std::string bytes, problem;
    if (!ReadRegularFile(file, kImportMaxBytes, bytes, problem)) {
        Tell(session, session.Text(kReadFailed) + Capitals1252(file.string()), kReadFailedTitle,
             MessageIcon::Exclamation);
        outcome.ReadFailed = true;
        return outcome;
    }
    session.status.ShowMessage(session.Text(kImportingFile));
    AutomaticEntryRun run;
    run.Observer = observer;
    std::string log;
    for (const std::string& line : LinesOf(bytes)) {
        const ImportLineResult result = ImportPostingLine(session, bk, views, run, SplitImportLine(line));
        if (result.CapacityReached || result.WriteFailed) {
            outcome.CapacityReached = result.CapacityReached;
            outcome.WriteFailed = result.WriteFailed;
            break;
        }
        if (result.ErrorField == 0) {
            ++outcome.Entered;
            continue;
        }
        log += line + "\t" + session.Text(kErrorWord) + ImportRejectionReason(result.ErrorField, session.Language) +
               "\r\n";
        ++outcome.Rejected;
    }
    session.status.HideMessage();
    if (outcome.CapacityReached) {
        Tell(session, FilledIn(session.Text(kFull), {std::to_string(outcome.Entered)}), kReadFailedTitle,
             MessageIcon::Exclamation);
    }
    outcome.LogWritten = WriteFileAtomically(outcome.Log, log).ok;
    if (!outcome.LogWritten)
        Tell(session, kWriteFailed + outcome.Log.string(), kReadFailedTitle, MessageIcon::Exclamation);
    return outcome;
}

} // namespace velmora
