#include "model/password_change.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "platform/record_file.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace velmora {
namespace {

constexpr Text3 kAdapting{"Adaptiere Buchungsdatei...", "Adaptiere Buchungsdatei...", "Adaptiere Buchungsdatei..."};
constexpr Text3 kReencodeFailed{"Die Buchungsdatei konnte nicht neu verschl\xFCsselt werden; das Passwort bleibt "
                                "unver\xE4ndert:",
                                "The transaction file could not be re-encoded; the password is unchanged:",
                                "Le fichier des transactions n'a pas pu \xEAtre recod\xE9; le mot de passe reste "
                                "inchang\xE9:"};

// Every record read with the old key and written with the new one, into a
// new file beside the old: the old file is never half re-encoded.
bool WriteReencodedCopy(const Session& session, const Bookkeeping& bk, const std::string& newKey,
                        const std::filesystem::path& copy, std::string& error) {
    RecordFile out;
    if (!out.Open(copy, kRecordSize)) {
        error = std::strerror(out.LastError());
        return false;
    }
    for (std::int32_t n = 1; n <= bk.TransactionCount; ++n) {
        ReadPosting p = ReadTransaction(session, bk, n);
        if (!p.ok) {
            error = std::strerror(session.Transactions.LastError());
            return false;
        }
        const TransactionRecord& t = p.CurrentTransaction;
        PostingToWrite w{t.DayCode, t.Amount, t.Account, t.CounterAccount, p.PostingText, p.CurrentFlagA,
                         std::string(1, t.FlagB)};
        TransactionRecord r = RecordOf(w, newKey);
        r.FlagA = t.FlagA; // kept byte for byte
        if (t.Text[0] == '\0') r.Text = t.Text; // an empty text stays as stored
        const RecordBytes bytes = EncodeRecord(r);
        if (!out.Write(n, bytes.data())) {
            error = std::strerror(out.LastError());
            return false;
        }
    }
    if (!out.Sync()) {
        error = std::strerror(out.LastError());
        return false;
    }
    return true;
}

} // namespace

int ChangePassword(Session& session, Bookkeeping& bk, const std::string& typed, const PasswordHashCost& cost) {
    const std::string newKey = ScramblingKeyOf(typed);
    if (newKey == bk.BookPassword) return 0;
    std::string newKeyLine;
    if (!newKey.empty()) {
        auto line = PasswordKeyLineFor(typed, cost);
        if (!line) {
            ShowError(session.prompter, session.Language, session.Text(kReencodeFailed));
            return 1;
        }
        newKeyLine = *line;
    }

    const std::filesystem::path tra = session.Transactions.Path();
    const std::filesystem::path copy = tra.string() + ".new";
    session.status.ShowMessage(session.Text(kAdapting));
    std::string error;
    const bool copied = WriteReencodedCopy(session, bk, newKey, copy, error);
    session.status.HideMessage();
    if (!copied) {
        std::remove(copy.c_str());
        ShowError(session.prompter, session.Language, session.Text(kReencodeFailed) + "\n" + error);
        return 1;
    }

    const std::string oldKey = bk.BookPassword, oldKeyLine = bk.PasswordKeyLine;
    bk.BookPassword = newKey;
    bk.PasswordKeyLine = newKeyLine;
    if (WriteStructure(session, bk) != 0) {
        bk.BookPassword = oldKey;
        bk.PasswordKeyLine = oldKeyLine;
        std::remove(copy.c_str());
        return 1;
    }
    if (std::rename(copy.c_str(), tra.c_str()) != 0) {
        const int err = errno;
        // Put the structure back to the old key so that names and texts agree.
        bk.BookPassword = oldKey;
        bk.PasswordKeyLine = oldKeyLine;
        WriteStructure(session, bk);
        std::remove(copy.c_str());
        ShowError(session.prompter, session.Language, session.Text(kReencodeFailed) + "\n" + std::strerror(err));
        return 1;
    }
    session.Transactions.Open(tra, kRecordSize);
    return 0;
}

} // namespace velmora
