#pragma once
// The memo window's rules, apart from its widgets: a memo of a posting
// (with its open-item mark) or of an account's planning, loaded, changed,
// confirmed, deleted or dropped. The window, the views that open it and
// velmora-cli all go through this.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>

namespace velmora {

// Who opened the memo window (MemoCaller): where a posting's flag goes.
enum class MemoCaller : std::uint8_t {
    PostingForm,   // the flag is written when the posting is stored
    AccountSheet,  // these three: the posting's record is rewritten at once
    PostingSearch,
    Journal,
    CommandLine,   // velmora-cli memo: likewise
    AccountPlanning, // planning memos
    MonthOverview,
    YearOverview,
};

struct MemoButtons {
    bool Ok = false, Delete = false, Print = false;
    bool OpenItemShown = false, OpenItemTicked = false;
};

// What confirming or deleting did, for the caller to show.
struct MemoOutcome {
    bool Closed = false;      // the window goes; false: it stays (a write failed, the user was told)
    std::string FlagA;        // a posting's flag A now: "", "M" or "O"
    bool FlagWritten = false; // the posting's record holds it already
    int AccountMemoFlag = 0;  // a planning memo: the account's flag now
};

class MemoEditor {
public:
    MemoEditor(Session& session, Bookkeeping& bk) : session_(session), bk_(bk) {}

    // A posting's memo: `number` the transaction number, `shownNumber` as
    // the caller shows it, `flagA` the posting's flag as the caller has it.
    void OpenForPosting(MemoCaller caller, std::int32_t number, const std::string& shownNumber,
                        const std::string& flagA);
    // The planning memo of the account at chart position `position`.
    void OpenForPlanning(MemoCaller caller, int position);

    const std::string& Caption() const { return caption_; }
    const std::string& Text() const { return text_; }
    const MemoButtons& Buttons() const { return buttons_; }
    const std::string& FlagA() const { return flagA_; }
    bool ForPosting() const { return number_ > 0; }
    // Whose memo it is: the posting's number, else the account's chart position.
    std::int32_t PostingNumber() const { return number_; }
    int AccountPosition() const { return position_; }
    const Bookkeeping& Books() const { return bk_; }

    // The text as the box holds it now (Windows-1252, line ends CR LF);
    // false when it is longer than a memo keeps: the box refuses it.
    bool TextChanged(const std::string& text);
    void OpenItemClicked(bool ticked);

    // Each does nothing (Closed false) while its button is disabled.
    MemoOutcome Ok();
    MemoOutcome Delete();
    // Nothing is written; the flag as it was at opening.
    MemoOutcome Cancel();

private:
    void UpdateButtons();
    std::string PostingCaption(const std::string& shownNumber) const;
    MemoOutcome Flagged(const std::string& flagA);

    Session& session_;
    Bookkeeping& bk_;
    MemoCaller caller_ = MemoCaller::PostingForm;
    std::int32_t number_ = 0; // the posting, 0 for a planning memo
    int position_ = 0;        // the account of a planning memo
    std::int64_t MemoRecordNumber = 0;
    bool unreadable_ = false; // the memo file could not be read at opening
    std::string FlagAAtOpening;
    std::string flagA_;
    std::string caption_, text_;
    MemoButtons buttons_;
};

} // namespace velmora
