#pragma once
// The client window without its widgets: the sorted list of clients, the
// client selected with its address, comment and bookkeepings, and what the
// window's buttons do to the client file VELMORA.MAN. The window shows this
// state and asks the user; velmora-cli clients goes through the same checks.
// Texts are Windows-1252 bytes; address and comment keep their line ends as
// CR LF, as the record stores them.
#include "model/session.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

inline constexpr std::size_t kClientNameSize = 50;
inline constexpr std::size_t kClientTextSize = 200;   // address, comment
inline constexpr std::size_t kClientBookLimit = 20;

// A typed client name as the file keeps it: its first 50 characters without
// trailing blanks. Typed names are cut before they are compared, so that a
// long name finds its own record again on the next save.
std::string ClientNameOf(const std::string& typed);

// Address and comment: typed with "\n" line ends, kept with CR LF (two
// characters each), at most 200 characters kept.
std::string StoredClientText(const std::string& typed);
std::string TypedClientText(const std::string& stored);
bool ClientTextFits(const std::string& stored);
// The text cut to what the record holds, never between CR and LF.
std::string FittedClientText(const std::string& stored);

// The order of both lists: names as the user expects them, case aside.
void SortClientNames(std::vector<std::string>& names);

// The clients whose names contain the fragment, capitals and small letters
// alike, in the order of the list given; none for an empty fragment.
std::vector<std::string> ClientsMatching(const std::vector<std::string>& clients, const std::string& fragment);

// What the window may offer in the present state.
struct ClientButtons {
    bool Open = false;        // OeffnenButton
    bool Search = false;      // SuchenButton
    bool RemoveBook = false;  // BuchhEntfernen
    bool Assign = false;      // ZuweisenButton
    bool Rename = false;      // AendernButton
    bool Delete = false;      // LoeschenButton
};

class ClientList {
public:
    explicit ClientList(Session& session) : session_(session) {}

    // Reads the list, then selects the client LASTMAN.NAM names when it is
    // listed.
    void Load();
    // The non-empty names of all records, sorted.
    void LoadClientList();
    const std::vector<std::string>& Clients() const { return clients_; }
    // The position of the current client in Clients(); -1 for none.
    int CurrentRow() const;

    const std::string& CurrentClient() const { return current_; }
    bool HasClient() const { return !current_.empty(); }
    // Makes the listed client current and shows its record.
    void SelectClient(const std::string& name);
    // Fills address, comment and bookkeepings from the current client's
    // record and selects its last-used bookkeeping.
    void ShowClient();

    const std::string& Address() const { return address_; }
    const std::string& Comment() const { return comment_; }
    // What the fields hold (line ends CR LF), cut to 200 characters.
    void SetAddress(const std::string& stored) { address_ = FittedClientText(stored); }
    void SetComment(const std::string& stored) { comment_ = FittedClientText(stored); }

    // The current client's bookkeepings in list order.
    const std::vector<std::string>& Books() const { return books_; }
    int SelectedBook() const { return selectedBook_; }
    std::string SelectedBookName() const;

    ClientButtons Buttons() const;

    // Set when the user entered the address or comment of a client, or
    // left the file list; cleared by saving.
    bool Changed() const { return changed_; }
    void MarkChanged() {
        if (HasClient()) changed_ = true;
    }

    // Writes the client into its record: the one holding its name (with
    // byOldName the name before the last rename), else with reuseEmpty the
    // first free record, else a new one at the end. Nothing without a
    // current client. False after a reported failure to write.
    bool SaveClient(bool reuseEmpty = false, bool byOldName = false);

    // Whether the typed name may become a new client: false for an empty
    // name (silently) and for one already listed (with the message).
    bool MayAddClient(const std::string& typed);
    // Lists the name, selects it and empties the fields; saves nothing.
    void BeginNewClient(const std::string& typed);
    // Both, then saved into the first free record. False when refused or
    // when the write failed.
    bool NewClient(const std::string& typed);

    // Gives the current client the typed name; an unchanged or empty name,
    // or one already listed (with the message), keeps the old one.
    bool RenameClient(const std::string& typed);

    // The question before deleting; true for OK.
    bool ConfirmDeleteClient();
    // Blanks the current client's whole record and takes it off the list.
    bool DeleteClient();

    // The question after each client found, and the message at the end.
    bool ContinueSearch();
    void SayTextNotFound();

    // Adds a bookkeeping of the file list ("DEMO.VLM" or "DEMO"): refused
    // with a message when it is assigned already or 20 are.
    bool AssignBook(const std::string& fileName);
    // The same for a bookkeeping named from elsewhere (the command line):
    // one whose structure file is not there is refused with the message.
    bool AssignExistingBook(const std::string& name);
    // Takes the selected bookkeeping off the list; nothing without one.
    bool RemoveSelectedBook();

    // Whether the bookkeeping's structure file is in the program directory.
    bool BookExists(const std::string& entry) const;
    // Selects the entry at that position, as clicking it does: true when
    // it can be opened, else the message. Nothing is opened.
    bool SelectBook(int index);

    // Before the selected bookkeeping is opened: the file checked, LASTSYS.NAM
    // and LASTMAN.NAM written, the client saved. The structure file's name
    // to open ("DEMO.vlm"), or nothing when there is none to open.
    std::optional<std::string> PrepareOpening();

private:
    void ClearClientFields();
    void ShowMessage(const Text3& text, const Text3& title, MessageIcon icon);
    bool Ask(const Text3& text, const Text3& title, MessageIcon icon);

    Session& session_;
    std::vector<std::string> clients_;
    std::string current_;
    std::string oldName_;
    std::string address_;
    std::string comment_;
    std::vector<std::string> books_;
    int selectedBook_ = -1;
    bool bookOpenable_ = false;
    bool changed_ = false;
};

} // namespace velmora
