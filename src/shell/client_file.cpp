/*
 * Reads and writes the client list file as fixed-width records of space-padded text.
 * DecodeClientRecord and EncodeClientRecord map a record's bytes to its fields by fixed offsets.
 * ReadClientRecords slices the whole file into records. WriteClientRecord reads the whole file,
 * replaces one record and writes the file back atomically. AssignToClient uses both to add a
 * bookkeeping name to the first fitting client that holds another name, and to make the new name
 * the last used.
 */
#include "shell/client_file.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "platform/atomic_file.h"

#include <fstream>
#include <iterator>

namespace velmora {
namespace {

constexpr Text3 kAssigning{"Weise Buchhaltung dem Mandanten zu...", "Assigning system to the client...",
                           "La comptabilit\xE9 est attribu\xE9" "e au mandant..."};
constexpr Text3 kWriteFailed{"Die Mandantendatei konnte nicht geschrieben werden:",
                             "The client file could not be written:",
                             "Le fichier des mandants n'a pas pu \xEAtre \xE9" "crit:"};

// Field layout within the 618 bytes: the name is at 0-49 and twenty 8-byte book names start at 50,
// so slot 3 is at 50 + 3*8 = 74. The last used book is at 210-217, the address at 218-417 and the
// comment at 418-617.
constexpr std::size_t kNameOffset = 0, kNameSize = 50;
constexpr std::size_t kBooksOffset = 50, kBookSize = 8;
constexpr std::size_t kLastUsedOffset = 210;
constexpr std::size_t kAddressOffset = 218, kAddressSize = 200;
constexpr std::size_t kCommentOffset = 418, kCommentSize = 200;

// Copies the raw bytes with their padding; trimming is left to ClientFieldText.
std::string FieldAt(const ClientRecordBytes& b, std::size_t offset, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(b.data() + offset), size);
}

// ClientField cuts or pads the text to exactly size bytes, so a long text never runs into the next
// field.
void PutField(ClientRecordBytes& b, std::size_t offset, std::size_t size, const std::string& text) {
    const std::string field = ClientField(text, size);
    for (std::size_t i = 0; i < size; ++i) b[offset + i] = static_cast<unsigned char>(field[i]);
}


// A missing or unreadable file gives an empty string.
std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The slot of the list holding the name, or -1.
int SlotOf(const ClientRecord& r, const std::string& capitalName) {
    // capitalName must already be in capitals; each slot is trimmed and put in capitals before
    // comparing.
    for (std::size_t s = 0; s < kClientBookCount; ++s)
        if (Capitals1252(ClientFieldText(r.BookNames[s])) == capitalName) return static_cast<int>(s);
    return -1;
}

// The first slot whose text is empty after trimming, or -1 when all 20 hold names.
int FreeSlot(const ClientRecord& r) {
    for (std::size_t s = 0; s < kClientBookCount; ++s)
        if (ClientFieldText(r.BookNames[s]).empty()) return static_cast<int>(s);
    return -1;
}

} // namespace

ClientRecord DecodeClientRecord(const ClientRecordBytes& b) {
    ClientRecord r;
    r.ClientName = FieldAt(b, kNameOffset, kNameSize);
    for (std::size_t s = 0; s < kClientBookCount; ++s) r.BookNames[s] = FieldAt(b, kBooksOffset + s * kBookSize, kBookSize);
    r.LastUsedBook = FieldAt(b, kLastUsedOffset, kBookSize);
    r.Address = FieldAt(b, kAddressOffset, kAddressSize);
    r.Comment = FieldAt(b, kCommentOffset, kCommentSize);
    return r;
}

ClientRecordBytes EncodeClientRecord(const ClientRecord& r) {
    ClientRecordBytes b{};
    PutField(b, kNameOffset, kNameSize, r.ClientName);
    for (std::size_t s = 0; s < kClientBookCount; ++s) PutField(b, kBooksOffset + s * kBookSize, kBookSize, r.BookNames[s]);
    PutField(b, kLastUsedOffset, kBookSize, r.LastUsedBook);
    PutField(b, kAddressOffset, kAddressSize, r.Address);
    PutField(b, kCommentOffset, kCommentSize, r.Comment);
    return b;
}

// "AB" at width 4 gives "AB  ", and "ABCDEF" gives "ABCD".
std::string ClientField(const std::string& text, std::size_t width) {
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

// Only trailing spaces go and leading ones stay; a field of spaces gives an empty text.
std::string ClientFieldText(const std::string& field) {
    const std::size_t end = field.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : field.substr(0, end + 1);
}

std::filesystem::path ClientFile(const Session& session) { return BookkeepingFile(session, "VELMORA", ".MAN"); }

// Worked with 618-byte records: 700 bytes give 1 (rest 82) and 1000 give 2 (rest 382 is over
// half). 927 give 2 (rest 309 is half, whole 1 is odd), and 1545 give 2 (half again, whole 2 is
// even).
std::int64_t ClientRecordCount(std::int64_t fileLength) {
    const auto size = static_cast<std::int64_t>(kClientRecordSize);
    if (fileLength < size) return 0;
    const std::int64_t whole = fileLength / size, rest = fileLength % size;
    // Rounded as the program has always counted: a half goes to the even count.
    if (2 * rest > size || (2 * rest == size && whole % 2 == 1)) return whole + 1;
    return whole;
}

std::vector<ClientRecord> ReadClientRecords(const Session& session) {
    const std::string bytes = ReadFileBytes(ClientFile(session));
    const std::int64_t count = ClientRecordCount(static_cast<std::int64_t>(bytes.size()));
    std::vector<ClientRecord> records;
    for (std::int64_t n = 0; n < count; ++n) {
        ClientRecordBytes b;
        b.fill(' ');
        const std::size_t from = static_cast<std::size_t>(n) * kClientRecordSize;
        for (std::size_t i = 0; i < kClientRecordSize && from + i < bytes.size(); ++i)
            b[i] = static_cast<unsigned char>(bytes[from + i]);
        records.push_back(DecodeClientRecord(b));
    }
    return records;
}

bool WriteClientRecord(Session& session, std::int64_t n, const ClientRecord& record) {
    const auto file = ClientFile(session);
    std::string bytes = ReadFileBytes(file);
    // n is 1-based, so record 1 starts at byte 0. Writing past the end grows the file, and any
    // records in between are filled with spaces, which read as free records.
    const std::size_t from = static_cast<std::size_t>(n - 1) * kClientRecordSize;
    if (bytes.size() < from + kClientRecordSize) bytes.resize(from + kClientRecordSize, ' ');
    const ClientRecordBytes encoded = EncodeClientRecord(record);
    bytes.replace(from, kClientRecordSize, reinterpret_cast<const char*>(encoded.data()), kClientRecordSize);
    const WriteOutcome outcome = WriteFileAtomically(file, bytes);
    if (outcome.ok) return true;
    ShowError(session.prompter, session.Language, session.Text(kWriteFailed) + "\n" + outcome.error);
    return false;
}

// Lowers capitals of code page 1252. ASCII letters and the accented range add 0x20, skipping 0xD7.
// Three more capitals lower by 0x10, and 0x9F becomes 0xFF. "DEMO" gives "demo".
std::string SmallLetters(std::string name) {
    for (char& c : name) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b + 0x20);
        else if (b == 0x8A || b == 0x8C || b == 0x8E) c = static_cast<char>(b + 0x10);
        else if (b == 0x9F) c = static_cast<char>(0xFF);
    }
    return name;
}

int AssignToClient(Session& session, const std::string& oldName, const std::string& newName) {
    std::vector<ClientRecord> records = ReadClientRecords(session);
    // No records, as with a missing file, means there is nothing to assign, and no status message
    // is shown.
    if (records.empty()) return 0;
    session.status.ShowMessage(session.Text(kAssigning));
    const std::string oldCapitals = Capitals1252(oldName);
    const std::string newCapitals = Capitals1252(newName);
    int result = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        ClientRecord& r = records[i];
        if (SlotOf(r, oldCapitals) < 0) continue;
        // A client already holding newName keeps its list as it is; oldName stays in the list
        // either way.
        if (SlotOf(r, newCapitals) < 0) {
            const int free = FreeSlot(r);
            if (free < 0) continue; // a full list: the next client holding the old name may take it
            r.BookNames[static_cast<std::size_t>(free)] = ClientField(newName, kBookSize);
        }
        r.LastUsedBook = ClientField(SmallLetters(newName), kBookSize);
        // The vector index plus 1 is the record's 1-based number. Only this first fitting client
        // is written, and the loop ends whatever the outcome.
        result = WriteClientRecord(session, static_cast<std::int64_t>(i) + 1, r) ? 0 : 1;
        break;
    }
    session.status.HideMessage();
    return result;
}

} // namespace velmora
