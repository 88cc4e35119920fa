#pragma once
// The memo file NAME.MEM: fixed 502-byte records numbered from 1, no
// header. A record belongs to a posting (owner = its transaction number),
// to the planning of an account (owner = minus the account's chart
// position) or to nobody (owner 0, free for reuse). The text is padded
// with blanks; in a protected bookkeeping it is scrambled like the posting
// texts, so that a memo says no more from the file than its posting does.
#include "model/scrambling_key.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::size_t kMemoRecordSize = 502;
inline constexpr std::size_t kMemoTextSize = 500;
using MemoRecordBytes = std::array<unsigned char, kMemoRecordSize>;

struct MemoRecord {
    std::int16_t Owner = 0;                           // > 0 posting, < 0 account, 0 free
    std::string Text = std::string(kMemoTextSize, ' '); // exactly 500 bytes, as stored
};

MemoRecord DecodeMemoRecord(const MemoRecordBytes& bytes);
MemoRecordBytes EncodeMemoRecord(const MemoRecord& record);

// Rewrites in place every record of the memo file that `change` changes
// (returns true for), then syncs the file; a trailing partial record stays
// as it is. False with `error` set when a read or write failed.
using MemoChange = std::function<bool(MemoRecord& memo, std::int64_t number)>;
bool RewriteMemos(const std::filesystem::path& file, const MemoChange& change, std::string& error);

// A memo as stored in record `number`, and its text back as typed (all 500
// characters, blanks included). The text's shifts are the record number's:
// a memo is rewritten in place under the number it has, and what moves a
// memo to another owner (the chart editor) leaves its text as stored. The
// memo window is to write and read its texts through these two; until it
// comes, a password change is what uses them.
MemoRecord MemoToStore(std::int16_t owner, std::string_view text, const ScramblingKey& key, std::int64_t number);
std::string MemoTextOf(const MemoRecord& stored, const ScramblingKey& key, std::int64_t number);

// An account's planning memo names its owner by the negated position, so
// that it can never be taken for a posting's.
inline std::int16_t AccountMemoOwner(int position) { return static_cast<std::int16_t>(-position); }
inline bool IsAccountMemo(std::int16_t owner) { return owner < 0; }
inline int MemoAccountOf(std::int16_t owner) { return owner < 0 ? -owner : 0; }

} // namespace velmora
