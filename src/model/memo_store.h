#pragma once
// Memos as the memo window and velmora-cli read and write them: the memo
// file is opened when a memo is needed and closed again. A memo's text is
// what the user typed, line ends as carriage return and line feed, at most
// 500 bytes; in a protected bookkeeping it is stored scrambled.
#include "model/bookkeeping.h"
#include "model/memo_file.h"
#include "model/session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct FoundMemo {
    std::int64_t MemoRecordNumber = 0; // 0 = the owner has no memo in the file
    std::string Text;                  // as typed, trimmed of blanks on both sides
    bool ok = true;                    // false: the file could not be read (the user has been told)
};

// The first record of `owner`.
FoundMemo FindMemo(Session& session, const Bookkeeping& bk, std::int16_t owner);

// Writes `text` as the memo of `owner`: into `record` when it is one, else
// into the record the owner has already (a memo whose flag was cleared is
// written over rather than doubled), else into the first free record, else
// after the last. The record number, or 0 after a reported failure.
std::int64_t SaveMemo(Session& session, const Bookkeeping& bk, std::int64_t record, std::int16_t owner,
                      const std::string& text);

// Frees `record` (owner 0, blank text). A record that is not in the file
// is left alone; true unless a write failed (the user has been told).
bool FreeMemo(Session& session, const Bookkeeping& bk, std::int64_t record);

// Every record that has an owner, in record order, texts as typed.
struct StoredMemo {
    std::int64_t Record = 0;
    std::int16_t Owner = 0;
    std::string Text;
};
std::vector<StoredMemo> ReadMemos(Session& session, const Bookkeeping& bk, bool& ok);

// Whether a text fits a memo record whole (line ends count two bytes).
inline bool MemoTextFits(const std::string& text) { return text.size() <= kMemoTextSize; }

} // namespace velmora
