/*
 * Runs the client list. It holds the sorted client names read from the client file, one current
 * client, and that client's address, comment, bookkeepings and selected bookkeeping in members.
 * ShowClient reloads those members from the file and drops unsaved edits. Editing calls change
 * only the members, and SaveClient rebuilds the whole record from them and writes it over the
 * record found by name. Opening a bookkeeping stores it as the last file and the client as the
 * last client, then saves.
 */
#include "shell/client_list.h"

#include "model/name_order.h"
#include "model/settings_files.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "shell/client_file.h"
#include "shell/open_bookkeeping.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Text3 kClientExists{"Dieser Mandant existiert bereits!", "This client is already existing!",
                              "Un mandant de ce nom existe d\xE9j\xE0!"};
constexpr Text3 kReallyDelete{"Wollen Sie diesen Mandanten wirklich l\xF6schen?",
                              "Do you really want to delete this client?", "Voulez vous vraiment enlever ce mandant?"};
constexpr Text3 kContinueSearch{"Weitersuchen?", "Continue search?", "Continuer la recherche?"};
constexpr Text3 kSearchTitle{"Mandant suchen", "Search for client", "Recherche mandant"};
constexpr Text3 kTextNotFound{"Text nicht gefunden.", "Text not found.", "Texte ne pas trouv\xE9."};
constexpr Text3 kNotFoundTitle{"Information", "Message", "Message"};
constexpr Text3 kAlreadyAssigned{"Diese Datei ist schon zugewiesen!", "This file has already been allocated!",
                                 "Ce fichier a d\xE9j\xE0 \xE9t\xE9 attribu\xE9!"};
constexpr Text3 kTooManyBooks{"Sie k\xF6nnen nicht mehr als 20 Dateien zuweisen!",
                              "You cannot allocate more than 20 files!",
                              "Vous ne pouvez pas attribuer plus de 20 fichiers!"};
constexpr Text3 kBookMissing{"Diese Buchhaltung ist im VELMORA - Verzeichnis nicht vorhanden!",
                             "This file does not exist in the VELMORA directory!", "Ce fichier n'extiste pas!"};

constexpr std::size_t kBookNameSize = 8;

// The record holding the name, else (reuseEmpty) the first free one, else
// the one after the last: 1-based. A record of the name goes first, so that
// saving never makes a second record of one client.
std::int64_t RecordFor(const std::vector<ClientRecord>& records, const std::string& name, bool reuseEmpty) {
    // Worked: for records A, free, B and the name C, reuseEmpty gives 2 and otherwise 4, a record
    // past the end that WriteClientRecord appends.
    const auto named = std::find_if(records.begin(), records.end(),
                                    [&](const ClientRecord& r) { return ClientFieldText(r.ClientName) == name; });
    if (named != records.end()) return (named - records.begin()) + 1;
    if (reuseEmpty) {
        const auto free = std::find_if(records.begin(), records.end(),
                                       [](const ClientRecord& r) { return ClientFieldText(r.ClientName).empty(); });
        if (free != records.end()) return (free - records.begin()) + 1;
    }
    return static_cast<std::int64_t>(records.size()) + 1;
}

// Exact, case-sensitive match of the trimmed name. The pointer points into records and is valid
// only as long as that vector lives.
const ClientRecord* RecordNamed(const std::vector<ClientRecord>& records, const std::string& name) {
    for (const ClientRecord& r : records)
        if (ClientFieldText(r.ClientName) == name) return &r;
    return nullptr;
}

bool SameBook(const std::string& a, const std::string& b) { return Capitals1252(a) == Capitals1252(b); }

// "DEMO.VLM" -> "DEMO"; a name without an extension stays.
std::string WithoutExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

} // namespace

// Cut to the name field's width first, then trailing spaces are dropped; leading spaces stay part
// of the name.
std::string ClientNameOf(const std::string& typed) { return ClientFieldText(typed.substr(0, kClientNameSize)); }

// Stores line ends as the file keeps them: each LF becomes CRLF and a lone CR is dropped, so
// "a\nb" and "a\r\nb" are both stored as "a\r\nb".
std::string StoredClientText(const std::string& typed) {
    std::string stored;
    for (char c : typed) {
        if (c == '\n') stored += "\r\n";
        else if (c != '\r') stored += c;
    }
    return stored;
}

std::string TypedClientText(const std::string& stored) {
    std::string typed;
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')) typed += stored[i];
    return typed;
}

bool ClientTextFits(const std::string& stored) { return stored.size() <= kClientTextSize; }

// When the text is too long, stored[kClientTextSize] exists. If the cut ends in a CR whose LF
// falls outside, the CR is dropped too, so no half line end is kept.
std::string FittedClientText(const std::string& stored) {
    if (ClientTextFits(stored)) return stored;
    std::string cut = stored.substr(0, kClientTextSize);
    if (cut.back() == '\r' && stored[kClientTextSize] == '\n') cut.pop_back();
    return cut;
}

void SortClientNames(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return NameBefore1252(a, b); });
}

// A case-insensitive substring search that keeps the given order; an empty fragment finds nothing
// rather than everything.
std::vector<std::string> ClientsMatching(const std::vector<std::string>& clients, const std::string& fragment) {
    std::vector<std::string> found;
    if (fragment.empty()) return found;
    const std::string wanted = Capitals1252(fragment);
    for (const std::string& name : clients)
        if (Capitals1252(name).find(wanted) != std::string::npos) found.push_back(name);
    return found;
}

// The last client is selected only while it is still in the list; otherwise no client is current
// and the fields are empty.
void ClientList::Load() {
    LoadClientList();
    const std::string last = ClientFieldText(ReadLastClient(session_.ProgramDir));
    current_.clear();
    ClearClientFields();
    if (std::find(clients_.begin(), clients_.end(), last) != clients_.end() && !last.empty()) SelectClient(last);
}

void ClientList::LoadClientList() {
    clients_.clear();
    for (const ClientRecord& r : ReadClientRecords(session_)) {
        std::string name = ClientFieldText(r.ClientName);
        if (!name.empty()) clients_.push_back(std::move(name));
    }
    SortClientNames(clients_);
}

int ClientList::CurrentRow() const {
    if (current_.empty()) return -1;
    const auto it = std::find(clients_.begin(), clients_.end(), current_);
    return it == clients_.end() ? -1 : static_cast<int>(it - clients_.begin());
}

void ClientList::SelectClient(const std::string& name) {
    current_ = name;
    ShowClient();
}

void ClientList::ClearClientFields() {
    address_.clear();
    comment_.clear();
    books_.clear();
    selectedBook_ = -1;
    bookOpenable_ = false;
    changed_ = false;
}

// Books are read up to the first empty slot, so names after a gap are not shown; SaveClient packs
// them from slot 0.
void ClientList::ShowClient() {
    ClearClientFields();
    const std::vector<ClientRecord> records = ReadClientRecords(session_);
    const ClientRecord* r = RecordNamed(records, current_);
    if (r == nullptr) return;
    address_ = ClientFieldText(r->Address);
    comment_ = ClientFieldText(r->Comment);
    for (const std::string& slot : r->BookNames) {
        std::string book = ClientFieldText(slot);
        if (book.empty()) break;
        books_.push_back(std::move(book));
    }
    SortClientNames(books_);
    // Compared in capitals: the carry forward keeps the last-used name in
    // small letters.
    const std::string lastUsed = ClientFieldText(r->LastUsedBook);
    if (lastUsed.empty()) return;
    const auto it = std::find_if(books_.begin(), books_.end(), [&](const std::string& b) { return SameBook(b, lastUsed); });
    if (it == books_.end()) return;
    // The last-used book is selected and marked openable without looking for its file;
    // PrepareOpening checks the file again.
    selectedBook_ = static_cast<int>(it - books_.begin());
    bookOpenable_ = true;
}

std::string ClientList::SelectedBookName() const {
    if (selectedBook_ < 0 || selectedBook_ >= static_cast<int>(books_.size())) return {};
    return books_[static_cast<std::size_t>(selectedBook_)];
}

// Open needs a selected book that is openable; the other buttons need only a current client.
ClientButtons ClientList::Buttons() const {
    ClientButtons b;
    const bool client = HasClient();
    const bool book = client && selectedBook_ >= 0;
    b.Open = book && bookOpenable_;
    b.RemoveBook = book;
    b.Search = client;
    b.Assign = client;
    b.Rename = client;
    b.Delete = client;
    return b;
}

// byOldName looks the record up under oldName_, so a rename overwrites the client's record instead
// of making a second one. With no current client, nothing is written and the call counts as
// success.
bool ClientList::SaveClient(bool reuseEmpty, bool byOldName) {
    if (current_.empty()) return true;
    const std::vector<ClientRecord> records = ReadClientRecords(session_);
    const std::int64_t n = RecordFor(records, byOldName ? oldName_ : current_, reuseEmpty);
    // A fresh record of spaces is filled only from the members, so books beyond 20 are dropped and
    // the rest are packed from slot 0.
    ClientRecord r;
    r.ClientName = ClientField(current_, kClientNameSize);
    r.Address = ClientField(address_, kClientTextSize);
    r.Comment = ClientField(comment_, kClientTextSize);
    // The last-used field gets the selected book as listed, not in small letters; with no
    // selection, the field is written empty.
    r.LastUsedBook = ClientField(TrimmedBlanks(SelectedBookName()), kBookNameSize);
    for (std::size_t s = 0; s < books_.size() && s < kClientBookCount; ++s)
        r.BookNames[s] = ClientField(books_[s], kBookNameSize);
    if (!WriteClientRecord(session_, n, r)) return false;
    changed_ = false;
    return true;
}

// An empty name is refused without a message; a name already listed, compared exactly, is refused
// with one.
bool ClientList::MayAddClient(const std::string& typed) {
    const std::string name = ClientNameOf(typed);
    if (name.empty()) return false;
    if (std::find(clients_.begin(), clients_.end(), name) != clients_.end()) {
        ShowError(session_.prompter, session_.Language, kClientExists);
        return false;
    }
    return true;
}

// Adds the name to the list and makes it current with empty fields; nothing is written until
// SaveClient.
void ClientList::BeginNewClient(const std::string& typed) {
    current_ = ClientNameOf(typed);
    clients_.push_back(current_);
    SortClientNames(clients_);
    ClearClientFields();
}

bool ClientList::NewClient(const std::string& typed) {
    if (!MayAddClient(typed)) return false;
    BeginNewClient(typed);
    return SaveClient(true);
}

bool ClientList::RenameClient(const std::string& typed) {
    const std::string name = ClientNameOf(typed);
    if (!HasClient() || name.empty() || name == current_) return false;
    if (std::find(clients_.begin(), clients_.end(), name) != clients_.end()) {
        ShowError(session_.prompter, session_.Language, kClientExists);
        return false;
    }
    const int row = CurrentRow();
    if (row >= 0) clients_[static_cast<std::size_t>(row)] = name;
    else clients_.push_back(name);
    SortClientNames(clients_);
    // oldName_ lets SaveClient find the record still stored under the old name; the address,
    // comment and books in the members are saved under the new name.
    oldName_ = current_;
    current_ = name;
    return SaveClient(false, true);
}

bool ClientList::ConfirmDeleteClient() { return Ask(kReallyDelete, kQuestionTitle, MessageIcon::Question); }

bool ClientList::DeleteClient() {
    if (!HasClient()) return false;
    const std::vector<ClientRecord> records = ReadClientRecords(session_);
    const std::int64_t n = RecordFor(records, current_, false);
    // The record is overwritten with spaces, which read as a free record, so the file keeps its
    // length. When no record holds the name, nothing is written, and the name still leaves the
    // list.
    if (n <= static_cast<std::int64_t>(records.size()) && !WriteClientRecord(session_, n, ClientRecord{})) return false;
    const auto it = std::find(clients_.begin(), clients_.end(), current_);
    if (it != clients_.end()) clients_.erase(it);
    // No client is current any more: a later save must not bring the
    // deleted one back as a new record.
    current_.clear();
    ClearClientFields();
    return true;
}

bool ClientList::ContinueSearch() { return Ask(kContinueSearch, kSearchTitle, MessageIcon::Exclamation); }

void ClientList::SayTextNotFound() { ShowMessage(kTextNotFound, kNotFoundTitle, MessageIcon::Information); }

bool ClientList::AssignBook(const std::string& fileName) {
    // The extension is dropped and the name cut to 8 characters before the checks, so names that
    // differ only after the 8th character count as one: "ABCDEFGHI" and then "ABCDEFGHX" is
    // refused as already assigned.
    const std::string book = TrimmedBlanks(WithoutExtension(fileName)).substr(0, kBookNameSize);
    if (!HasClient() || book.empty()) return false;
    if (std::any_of(books_.begin(), books_.end(), [&](const std::string& b) { return SameBook(b, book); })) {
        ShowError(session_.prompter, session_.Language, kAlreadyAssigned);
        return false;
    }
    if (books_.size() >= kClientBookLimit) {
        ShowError(session_.prompter, session_.Language, kTooManyBooks);
        return false;
    }
    const std::string selected = SelectedBookName();
    books_.push_back(book);
    SortClientNames(books_);
    // Re-sorting moves the selected book, so the selection is found again by name.
    if (!selected.empty())
        selectedBook_ = static_cast<int>(std::find(books_.begin(), books_.end(), selected) - books_.begin());
    return true;
}

bool ClientList::AssignExistingBook(const std::string& name) {
    if (!BookExists(WithoutExtension(name))) {
        ShowError(session_.prompter, session_.Language, kBookMissing);
        return false;
    }
    return AssignBook(name);
}

bool ClientList::RemoveSelectedBook() {
    if (!HasClient() || selectedBook_ < 0 || selectedBook_ >= static_cast<int>(books_.size())) return false;
    books_.erase(books_.begin() + selectedBook_);
    selectedBook_ = -1;
    bookOpenable_ = false;
    // Saved with no selection, so the last-used field is stored empty. ShowClient then reloads the
    // fields from the file, which after a failed write shows what was stored before.
    const bool saved = SaveClient();
    ShowClient();
    return saved;
}

bool ClientList::BookExists(const std::string& entry) const {
    const std::string name = TrimmedBlanks(entry);
    // A name the program cannot have made (a path, say) is no bookkeeping of
    // the program directory, whatever the client file says.
    return IsBookName(name) && FileExists(BookkeepingFile(session_, name, ".VLM"));
}

// An out-of-range index clears the selection. A book whose file is missing stays selected, so it
// can still be removed, but it is not openable and an error is shown.
bool ClientList::SelectBook(int index) {
    if (index < 0 || index >= static_cast<int>(books_.size())) {
        selectedBook_ = -1;
        bookOpenable_ = false;
        return false;
    }
    selectedBook_ = index;
    bookOpenable_ = BookExists(books_[static_cast<std::size_t>(index)]);
    if (!bookOpenable_) ShowError(session_.prompter, session_.Language, kBookMissing);
    return bookOpenable_;
}

std::optional<std::string> ClientList::PrepareOpening() {
    const std::string entry = TrimmedBlanks(SelectedBookName());
    if (entry.empty()) return std::nullopt;
    if (!BookExists(entry)) {
        ShowError(session_.prompter, session_.Language, kBookMissing);
        bookOpenable_ = false;
        return std::nullopt;
    }
    // The last file gets the lower-case .vlm extension. The client record is then saved with this
    // book as last used, and a failed save does not stop the opening.
    const std::string fileName = entry + ".vlm";
    WriteLastFile(session_.ProgramDir, fileName);
    WriteLastClient(session_.ProgramDir, current_);
    SaveClient();
    return fileName;
}

void ClientList::ShowMessage(const Text3& text, const Text3& title, MessageIcon icon) {
    session_.prompter.Show({session_.Text(text), session_.Text(title), icon, MessageButtons::Ok});
}

bool ClientList::Ask(const Text3& text, const Text3& title, MessageIcon icon) {
    return session_.prompter.Show({session_.Text(text), session_.Text(title), icon, MessageButtons::OkCancel}) ==
           MessageAnswer::Ok;
}

} // namespace velmora
