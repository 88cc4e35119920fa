#pragma once
// The client list VELMORA.MAN: one 618-byte record per client ("Mandant")
// with its name, the names of up to 20 bookkeepings, the one used last,
// an address and a comment, all texts padded with spaces. A record of
// spaces is a free record. The file is rewritten as a whole when a record
// changes.
#include "model/session.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

inline constexpr std::size_t kClientRecordSize = 618;
inline constexpr std::size_t kClientBookCount = 20;

// The fields exactly as stored, each at its full width with its padding,
// so that a record read and written again keeps its bytes.
struct ClientRecord {
    std::string ClientName = std::string(50, ' ');
    std::array<std::string, kClientBookCount> BookNames; // 8 bytes each
    std::string LastUsedBook = std::string(8, ' ');
    std::string Address = std::string(200, ' ');
    std::string Comment = std::string(200, ' ');

    ClientRecord() { BookNames.fill(std::string(8, ' ')); }
};

using ClientRecordBytes = std::array<unsigned char, kClientRecordSize>;

ClientRecord DecodeClientRecord(const ClientRecordBytes& bytes);
ClientRecordBytes EncodeClientRecord(const ClientRecord& record);

// A text put into a field: cut to the field's width or padded with spaces.
std::string ClientField(const std::string& text, std::size_t width);
// A field's text without its trailing spaces.
std::string ClientFieldText(const std::string& field);

// The client file of the program directory (found in any case of its name).
std::filesystem::path ClientFile(const Session& session);

// Records in a file of that many bytes: none below one whole record, else
// the length divided by the record length, rounded.
std::int64_t ClientRecordCount(std::int64_t fileLength);

// All records of the file; a last record cut short reads as if padded with
// spaces. Empty when the file is missing.
std::vector<ClientRecord> ReadClientRecords(const Session& session);

// Replaces record n (1-based) and rewrites the file atomically; every other
// byte of the file stays. False after reporting a failure.
bool WriteClientRecord(Session& session, std::int64_t n, const ClientRecord& record);

// Names of bookkeepings in small letters, as the last-used fields and
// LASTSYS.NAM keep them.
std::string SmallLetters(std::string name);

// Enters the bookkeeping newName into the client list entry of oldName:
// the first client holding oldName (compared in capitals) whose list has
// newName already or a free slot for it; its last-used bookkeeping becomes
// newName. 0 when done or when no client holds oldName, 1 after a reported
// failure to write.
int AssignToClient(Session& session, const std::string& oldName, const std::string& newName);

} // namespace velmora
