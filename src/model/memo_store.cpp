/*
 * Finds, saves, frees and lists the memos of a bookkeeping in its .MEM file, opening the file anew
 * for each call. A missing file reads as having no memos. Every failed read or write is shown to
 * the user with the file's name and the system's error text. Memo texts are scrambled and
 * unscrambled with the record number as the key's shift, so the number SaveMemo writes to is also
 * the one its text is scrambled for.
 */
#include "model/memo_store.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "platform/record_file.h"

#include <cstring>

namespace velmora {
namespace {

constexpr Text3 kMemoFileProblem{"Die Memo-Datei konnte nicht gelesen oder geschrieben werden:",
                                 "The memo file could not be read or written:",
                                 "Le fichier des m\xE9mos n'a pas pu \xEAtre lu ou \xE9" "crit:"};

std::filesystem::path MemoFileOf(const Session& session, const Bookkeeping& bk) {
    return BookkeepingFile(session, bk.BookkeepingName, ".MEM");
}

// The message is the session's text, then a new line, then the file name, then the error text of
// the file's last failure.
void Report(Session& session, const Bookkeeping& bk, const RecordFile& file) {
    ShowError(session.prompter, session.Language,
              session.Text(kMemoFileProblem) + "\n" + MemoFileOf(session, bk).filename().string() + ": " +
                  std::strerror(file.LastError()));
}

// Opened for reading: a bookkeeping without a memo file has no memos.
bool OpenToRead(Session& session, const Bookkeeping& bk, RecordFile& file, bool& ok) {
    // A false return with ok still true means there is no memo file; with ok false, the failure
    // has already been reported.
    ok = true;
    if (file.Open(MemoFileOf(session, bk), kMemoRecordSize, true)) return true;
    if (file.LastError() == ENOENT) return false;
    ok = false;
    Report(session, bk, file);
    return false;
}

bool ReadRecord(const RecordFile& file, std::int64_t n, MemoRecord& memo) {
    MemoRecordBytes bytes{};
    if (!file.Read(n, bytes.data())) return false;
    memo = DecodeMemoRecord(bytes);
    return true;
}

// The record a new memo of `owner` goes into.
std::int64_t RecordFor(const RecordFile& file, std::int16_t owner) {
    // Example with stored owners 5, 0, -3, 0: owner -3 gets record 3, its own, so an owner never
    // gets a second memo. Owner 7 gets record 2, the first free one. With owners 5, -3 only, owner
    // 7 gets record 3, a new record past the end. A failed read gives -1.
    const std::int64_t count = file.RecordCount();
    std::int64_t firstFree = 0;
    MemoRecord memo;
    for (std::int64_t n = 1; n <= count; ++n) {
        if (!ReadRecord(file, n, memo)) return -1;
        if (memo.Owner == owner) return n;
        if (memo.Owner == 0 && firstFree == 0) firstFree = n;
    }
    return firstFree != 0 ? firstFree : count + 1;
}

} // namespace

FoundMemo FindMemo(Session& session, const Bookkeeping& bk, std::int16_t owner) {
    FoundMemo found;
    RecordFile file;
    // With no memo file, found stays empty and ok stays true.
    if (!OpenToRead(session, bk, file, found.ok)) return found;
    const std::int64_t count = file.RecordCount();
    MemoRecord memo;
    for (std::int64_t n = 1; n <= count; ++n) {
        if (!ReadRecord(file, n, memo)) {
            Report(session, bk, file);
            found.ok = false;
            return found;
        }
        if (memo.Owner != owner) continue;
        found.MemoRecordNumber = n;
        found.Text = TrimmedBlanks(MemoTextOf(memo, bk.BookPassword, n));
        return found;
    }
    return found;
}

std::int64_t SaveMemo(Session& session, const Bookkeeping& bk, std::int64_t record, std::int16_t owner,
                      const std::string& text) {
    // 0 means nothing was saved.
    if (!MemoTextFits(text) || owner == 0) return 0; // the window and the command line refuse it first
    RecordFile file;
    if (!file.Open(MemoFileOf(session, bk), kMemoRecordSize)) {
        Report(session, bk, file);
        return 0;
    }
    // A record number the caller already holds is written over as given, as long as it lies inside
    // the file. Zero, a negative number or one past the end is looked up through RecordFor.
    const std::int64_t n = record > 0 && record <= file.RecordCount() ? record : RecordFor(file, owner);
    const MemoRecordBytes bytes = EncodeMemoRecord(MemoToStore(owner, text, bk.BookPassword, n));
    // A -1 from RecordFor is caught by n < 1. Sync must succeed before the record number counts as
    // saved.
    if (n < 1 || !file.Write(n, bytes.data()) || !file.Sync()) {
        Report(session, bk, file);
        return 0;
    }
    return n;
}

bool FreeMemo(Session& session, const Bookkeeping& bk, std::int64_t record) {
    if (record < 1) return true;
    RecordFile file;
    bool ok = true;
    // With no file there is nothing to free, which counts as success; a failed open returns false.
    if (!OpenToRead(session, bk, file, ok)) return ok;
    if (record > file.RecordCount()) return true;
    // The file is reopened for writing only once the record is known to exist.
    file.Close();
    if (!file.Open(MemoFileOf(session, bk), kMemoRecordSize)) {
        Report(session, bk, file);
        return false;
    }
    // A default record has owner 0 and 500 blanks, so RecordFor offers it again as free.
    const MemoRecordBytes bytes = EncodeMemoRecord(MemoRecord{});
    if (file.Write(record, bytes.data()) && file.Sync()) return true;
    Report(session, bk, file);
    return false;
}

std::vector<StoredMemo> ReadMemos(Session& session, const Bookkeeping& bk, bool& ok) {
    std::vector<StoredMemo> memos;
    RecordFile file;
    if (!OpenToRead(session, bk, file, ok)) return memos;
    const std::int64_t count = file.RecordCount();
    MemoRecord memo;
    for (std::int64_t n = 1; n <= count; ++n) {
        if (!ReadRecord(file, n, memo)) {
            Report(session, bk, file);
            ok = false;
            // Memos read before the failure are still returned, with ok false.
            break;
        }
        // Free records are skipped; every other record is listed with its number, owner and
        // unscrambled text, blanks trimmed.
        if (memo.Owner != 0) memos.push_back({n, memo.Owner, TrimmedBlanks(MemoTextOf(memo, bk.BookPassword, n))});
    }
    return memos;
}

} // namespace velmora
