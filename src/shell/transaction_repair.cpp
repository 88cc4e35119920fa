/*
 * Lists the damaged records of the open bookkeeping's transaction file and repairs that file.
 * DescribeDamagedRecords and NeedsRepair only read. RepairTransactions first copies the whole file
 * to the first free ".bak" name beside it. It then marks each damaged record deleted, cuts off any
 * incomplete last record and syncs the file, stopping at the first step that fails. OfferRepair
 * asks the user before calling it. RefuseDamagedBooks blocks a carry forward while damaged records
 * remain. The bookkeeping's DamagedRecords list is cleared only after a repair has fully
 * succeeded.
 */
#include "shell/transaction_repair.h"
#include "model/text_helpers.h"
#include "model/number_format.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "model/transaction_record.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>

namespace velmora {
namespace {

constexpr Text3 kRecordLine{"Nr. %1: Tagescode %2, Betrag %3, Kontopositionen %4 / %5",
                            "No. %1: day code %2, amount %3, account positions %4 / %5",
                            "No. %1: code du jour %2, montant %3, positions de compte %4 / %5"};
constexpr Text3 kIncompleteLine{"Ein unvollst\xE4ndiger letzter Datensatz (%1 Bytes)",
                                "An incomplete last record (%1 bytes)",
                                "Un dernier enregistrement incomplet (%1 octets)"};
constexpr Text3 kRepairQuestion{
    "Besch\xE4" "digte Buchungen jetzt als gel\xF6scht markieren? Eine Kopie der Buchungsdatei bleibt erhalten.",
    "Mark the damaged postings as deleted now? A copy of the transaction file is kept.",
    "Marquer maintenant les transactions endommag\xE9" "es comme effac\xE9" "es? Une copie du fichier des "
    "transactions est gard\xE9" "e."};
constexpr Text3 kRepaired{"Die besch\xE4" "digten Buchungen sind als gel\xF6scht markiert. Kopie der Buchungsdatei: ",
                          "The damaged postings are marked deleted. Copy of the transaction file: ",
                          "Les transactions endommag\xE9" "es sont marqu\xE9" "es comme effac\xE9" "es. Copie du "
                          "fichier des transactions: "};
constexpr Text3 kRepairFailed{"Die Buchungsdatei konnte nicht repariert werden:",
                              "The transaction file could not be repaired:",
                              "Le fichier des transactions n'a pas pu \xEAtre r\xE9par\xE9:"};
constexpr Text3 kCarryRefused{
    "Die Buchungsdatei enth\xE4lt besch\xE4" "digte Buchungen; ihre Betr\xE4ge fehlen in allen Salden, und ein "
    "\xDC" "bertrag w\xFC" "rde sie verlieren. Reparieren Sie die Buchungsdatei zuerst (beim \xD6" "ffnen der "
    "Buchhaltung, oder mit velmora-cli repair %1 --yes) und pr\xFC" "fen Sie die Salden.",
    "The transaction file holds damaged postings; their amounts are missing from every balance, and a carry "
    "forward would lose them. Repair the transaction file first (when opening the bookkeeping, or with "
    "velmora-cli repair %1 --yes) and check the balances.",
    "Le fichier des transactions contient des transactions endommag\xE9" "es; leurs montants manquent dans "
    "tous les soldes, et un report les perdrait. R\xE9parez d'abord le fichier des transactions (en ouvrant "
    "la comptabilit\xE9, ou avec velmora-cli repair %1 --yes) et v\xE9rifiez les soldes."};

// Far beyond the largest transaction file the numbering allows.
constexpr std::size_t kTransactionFileMaxBytes = 64 * 1024 * 1024;

// The first of NAME.TRA.bak, NAME.TRA.bak2, ... that is not there: an
// earlier repair's copy is never written over.
std::filesystem::path FreeCopyName(const std::filesystem::path& file) {
    // For example, with NAME.TRA.bak already present, the copy becomes NAME.TRA.bak2.
    // symlink_status is used so that a link, even a dangling one, counts as present and is never
    // followed or replaced.
    std::error_code ec;
    for (int i = 1;; ++i) {
        std::filesystem::path copy = file;
        copy += i == 1 ? ".bak" : ".bak" + std::to_string(i);
        if (!std::filesystem::exists(std::filesystem::symlink_status(copy, ec))) return copy;
    }
}

// The whole file is read into memory, up to kTransactionFileMaxBytes, and written to the copy
// through an atomic write. The error text comes from whichever step ran last.
bool KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy, std::string& error) {
    std::string bytes;
    if (!ReadRegularFile(file, kTransactionFileMaxBytes, bytes, error)) return false;
    const WriteOutcome written = WriteFileAtomically(copy, bytes);
    error = written.error;
    return written.ok;
}

// A record is marked deleted by setting its day code to 0. The rest of the record is decoded and
// encoded again, so its other fields are kept.
bool MarkDeleted(RecordFile& file, std::int32_t number) {
    RecordBytes bytes{};
    if (!file.Read(number, bytes.data())) return false;
    TransactionRecord record = DecodeRecord(bytes);
    record.DayCode = 0;
    // The one amount without a negative is damage even in a deleted record.
    if (record.Amount == Currency::Min()) record.Amount = Currency();
    const RecordBytes marked = EncodeRecord(record);
    return file.Write(number, marked.data());
}

} // namespace

std::vector<std::string> DescribeDamagedRecords(const Session& session, const Bookkeeping& bk) {
    std::vector<std::string> lines;
    // A damaged record that cannot be read is left out of the list without a line of its own.
    for (const std::int32_t n : bk.DamagedRecords) {
        RecordBytes bytes{};
        if (!session.Transactions.Read(n, bytes.data())) continue;
        const TransactionRecord r = DecodeRecord(bytes);
        // Currency::Min() is shown as "-" rather than as a number, since it stands for damage.
        const std::string amount = r.Amount == Currency::Min() ? "-" : FormatAmount(r.Amount, session.Numbers);
        lines.push_back(FilledIn(session.Text(kRecordLine), {std::to_string(n), std::to_string(r.DayCode), amount,
                                                           std::to_string(r.Account), std::to_string(r.CounterAccount)}));
    }
    // Bytes past the last whole record are reported as one extra line with their count.
    if (const std::int64_t trailing = session.Transactions.TrailingBytes(); trailing > 0)
        lines.push_back(FilledIn(session.Text(kIncompleteLine), {std::to_string(trailing)}));
    return lines;
}

bool NeedsRepair(const Session& session, const Bookkeeping& bk) {
    return !bk.DamagedRecords.empty() || session.Transactions.TrailingBytes() > 0;
}

RepairOutcome RepairTransactions(Session& session, Bookkeeping& bk) {
    RepairOutcome outcome;
    RecordFile& file = session.Transactions;
    const std::filesystem::path copy = FreeCopyName(file.Path());
    outcome.CopyName = copy.filename().string();
    // The copy is kept before anything is written, and each later step runs only if every earlier
    // one succeeded. So a failure after the copy leaves the original bytes in the copy, even if
    // some records were already marked.
    bool ok = KeepCopy(file.Path(), copy, outcome.Error);
    for (std::size_t i = 0; ok && i < bk.DamagedRecords.size(); ++i) ok = MarkDeleted(file, bk.DamagedRecords[i]);
    // Cutting to RecordCount keeps only whole records; for example, 3 bytes past the last full
    // record are dropped.
    if (ok && file.TrailingBytes() > 0) ok = file.CutTo(file.RecordCount());
    if (ok) ok = file.Sync();
    // Steps that report through the file rather than through outcome.Error get their message from
    // the file's last error here.
    if (!ok && outcome.Error.empty()) outcome.Error = FileFailure(file.Path(), file.LastError());
    if (!ok) {
        ShowError(session.prompter, session.Language, session.Text(kRepairFailed) + "\n" + outcome.Error);
        return outcome;
    }
    // The damaged list is cleared only on full success, so after a failure NeedsRepair still holds
    // and the repair can be offered again.
    bk.DamagedRecords.clear();
    outcome.Repaired = true;
    return outcome;
}

void OfferRepair(Session& session, Bookkeeping& bk) {
    if (!NeedsRepair(session, bk)) return;
    std::string text;
    for (const std::string& line : DescribeDamagedRecords(session, bk)) text += line + "\n";
    text += "\n" + session.Text(kRepairQuestion);
    const MessageAnswer answer = session.prompter.Show(
        {text, session.Text(kWarningTitle), MessageIcon::Exclamation, MessageButtons::YesNo});
    // Any answer other than Yes leaves both the file and DamagedRecords unchanged. A failed repair
    // has already shown its own error, so only success is reported here.
    if (answer != MessageAnswer::Yes) return;
    const RepairOutcome outcome = RepairTransactions(session, bk);
    if (outcome.Repaired)
        session.prompter.Show({session.Text(kRepaired) + outcome.CopyName, session.Text(kNoticeTitle),
                               MessageIcon::Information, MessageButtons::Ok});
}

bool RefuseDamagedBooks(Session& session, const Bookkeeping& bk) {
    // Only DamagedRecords is checked: an incomplete last record alone does not refuse the carry
    // forward. The message fills in the bookkeeping's name and lists the damaged record numbers.
    if (bk.DamagedRecords.empty()) return false;
    ShowError(session.prompter, session.Language,
              FilledIn(session.Text(kCarryRefused), {bk.BookkeepingName}) + "\n" + session.Text(kPostingNumbersLabel) +
                  ": " + PostingNumberList(bk.DamagedRecords));
    return true;
}

} // namespace velmora
