#pragma once
// Importing postings from a text file (FileImportForm without its widgets):
// one posting a line, its fields separated by tabs (calendar day code,
// amount, account, counter-account, text). Each line is checked by the
// posting rules as if typed, quietly and with the first-day rule lifted, and
// entered at once with its linked sub-posting; a refused line goes into the
// error log IMPERR.TXT with the reason.
//
// The whole file is read before the log is written, so that a corrected
// log can itself be imported again; the log is written whole at the end
// (atomically) and a failed write is reported.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/automatic_entry.h"
#include "posting/stale_views.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* kImportLogName = "IMPERR.TXT";

inline constexpr Text3 kImportingFile{"Importiere Datei...", "Importing file...", "Importation du fichier..."};
// I1 and I2.
inline constexpr Text3 kImportedPostings{
    "VELMORA hat Buchungen importiert. Sie finden diese im Buchungsformular, wo Sie allf\xE4llig notwendige "
    "Aenderungen vornehmen k\xF6nnen.",
    "VELMORA has imported transactions. You can find these in the transaction entry form, where you may modify the "
    "entries as may be appropriate.",
    "VELMORA \xE0 import\xE9 des transactions. Vous les trouverez dans le formulaire saisie transactions, ou vous "
    "pourrez les modifier si n\xE9" "cessaire."};
inline constexpr Text3 kRejectedPostings{
    "VELMORA hat fehlerhafte Buchungen vorgefunden, die nicht importiert werden konnten. Sie finden diese in der "
    "Datei IMPERR.TXT im VELMORA - Verzeichnis. M\xF6" "chten Sie diese Datei jetzt ansehen?",
    "VELMORA has found some erroneous transactions that could not be imported. You can find these in the file "
    "IMPERR.TXT in the VELMORA - directory. Do you want to view the file now?",
    "VELMORA \xE0 rencontr\xE9 des transactions erron\xE9" "es qui ne pouvaient pas \xEAtre import\xE9" "es. Vous "
    "trouverez ces transactions dans le fichier IMPERR.TXT dans le r\xE9pertoire VELMORA. Desirez vous voir ce "
    "fichier maintenant?"};
inline constexpr Text3 kImportMessageTitle{"Information", "Message", "Message"};

// The five fields of a line (missing ones empty) and whether it had more.
struct ImportFields {
    std::array<std::string, 5> Field;
    bool MoreFields = false;
};
ImportFields SplitImportLine(const std::string& line);

// The reason a refused line is logged with, by the posting rules' field
// (1 date ... 5 text; 6 more than five fields), in the language.
std::string ImportRejectionReason(int errorField, UiLanguage lang);

struct ImportLineResult {
    int ErrorField = 0;                 // 0 entered
    std::vector<std::int32_t> Numbers;  // the posting and its sub-posting
    bool CapacityReached = false;       // not entered: the transaction file is full
    bool WriteFailed = false;           // not entered: the file refused it (told)
};

// One line: its numbers read as meant (a day code or amount that does not
// fit is refused, never wrapped), checked and entered.
ImportLineResult ImportPostingLine(Session& session, Bookkeeping& bk, StaleViews& views, AutomaticEntryRun& run,
                                   const ImportFields& fields);

struct ImportOutcome {
    bool ReadFailed = false;      // the file could not be read: nothing done (told)
    int Entered = 0;              // lines entered (their sub-postings not counted)
    int Rejected = 0;             // lines logged
    bool CapacityReached = false; // stopped at the transaction file's limit (told)
    bool WriteFailed = false;     // stopped: a posting could not be written (told)
    bool LogWritten = false;      // IMPERR.TXT holds the log (else the failure was told)
    std::filesystem::path Log;
};

// The import run: the file read whole, every line in file order, the log
// written. The message window shows the work; the read failure, a full
// transaction file and a failed log write are told, I1 and I2 are left to
// the caller (the window asks I2, velmora-cli prints instead).
ImportOutcome ImportPostingFile(Session& session, Bookkeeping& bk, StaleViews& views,
                                AutomaticEntryObserver* observer, const std::filesystem::path& file);

} // namespace velmora
