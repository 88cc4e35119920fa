#include "shell/new_bookkeeping.h"
#include "model/structure_file.h"
#include "model/transaction_record.h"
#include "shell/client_file.h"
#include "shell/open_bookkeeping.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace velmora {
namespace {

constexpr Text3 kFileExists{"Diese Datei existiert bereits", "This file is already existing", "Ce fichier existe d\xE9j\xE0"};
constexpr Text3 kErrorTitleWithout{"Fehler", "Error", "Erreur"};
constexpr Text3 kCannotCreate{"Die Buchungsdatei kann nicht angelegt werden:", "The transaction file cannot be created:",
                              "Le fichier des transactions ne peut pas \xEAtre cr\xE9\xE9:"};

} // namespace

bool AnyBookkeepingFileExists(const Session& session, const std::string& name) {
    for (const char* extension : {".VLM", ".TRA", ".MEM", ".PLA"})
        if (FileExists(BookkeepingFile(session, name, extension))) return true;
    return false;
}

std::string LastFileNameOf(const std::string& name) { return SmallLetters(name) + ".vlm"; }

void MakeNewBookkeepingWithPresentChart(Bookkeeping& bk) {
    bk.TransactionCount = 0;
    bk.PostingIndex.assign(1, IndexEntry{});
    bk.PostingsDirty = 0;
    bk.LastCompleteMonthText.clear();
    bk.LastCompleteMonth = 0;
    bk.LastMonthAsked = 0;
    bk.Views.ViewDateFromText.clear();
    bk.Views.ViewDateToText.clear();
    bk.Views.AutoEntryConfirmed = 0;
    bk.PlanFileReady = 0;
    std::fill(bk.Periodics.begin(), bk.Periodics.end(), PeriodicDefinition{});
    bk.PeriodicPostingCount = 0;
    for (AccountRow& a : bk.Accounts) {
        a.AccountBalance = Currency();
        a.AccountMemoFlag = 0;
    }
}

int CreateBookkeepingFiles(Session& session, Bookkeeping& bk) {
    if (AnyBookkeepingFileExists(session, bk.BookkeepingName)) {
        session.prompter.Show({session.Text(kFileExists), session.Text(kErrorTitleWithout), MessageIcon::Exclamation,
                               MessageButtons::Ok});
        return 1;
    }
    const auto file = BookkeepingFile(session, bk.BookkeepingName, ".TRA");
    RecordFile transactions;
    if (!transactions.Open(file, kRecordSize)) {
        ShowError(session.prompter, session.Language,
                  session.Text(kCannotCreate) + "\n" + file.string() + ": " + std::strerror(transactions.LastError()));
        return 1;
    }
    bk.StructureDirty = 1;
    if (WriteStructure(session, bk) != 0) {
        transactions.Close();
        ::unlink(file.c_str());
        return 1;
    }
    session.Transactions = std::move(transactions);
    session.Plans.Close();
    return 0;
}

} // namespace velmora
