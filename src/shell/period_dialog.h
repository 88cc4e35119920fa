#pragma once
// The period dialog (Buchperiode_Form) without its widgets: the name of a
// bookkeeping, its accounting period, the printouts' header line and the
// strict-rules option, in its three uses: a new bookkeeping, a change of
// the open one (a new name there starts a bookkeeping with the present
// chart), and the year-end carry forward.
//
// What the user types stays in the dialog: the model learns the name, the
// period, the header and the strict option only when OK has passed every
// check, so nothing can be saved under a half-typed name meanwhile.
#include "model/bookkeeping.h"
#include "model/callers.h"
#include "model/session.h"
#include "shell/carry_forward.h"
#include "shell/open_bookkeeping.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// The field that gets the focus when the dialog stays open.
enum class PeriodDialogField { None, BookkeepingName, StartDate, EndDate, Header };

// Where control goes when the dialog closes.
enum class AfterPeriodDialog {
    StayOpen,     // the dialog is still open
    MainWindow,   // show the main window
    NewBookkeepingNotice, // show NeueBuch_Form: a new bookkeeping's chart of accounts comes next
    FileList,     // show the bookkeeping list
};

struct PeriodDialogResult {
    bool Closed = false;
    PeriodDialogField Focus = PeriodDialogField::None;
    AfterPeriodDialog Next = AfterPeriodDialog::StayOpen;
    bool ClosePostingWindow = false;        // a new bookkeeping with the present chart was started
    bool EnterDuePeriodicPostings = false;  // after a carry forward, as after opening
    // A file could not be written, or is in use or damaged (reported): the
    // failure lies with the files, not with what was typed.
    bool FileProblem = false;
};

// The window title and the texts of the dialog's labels, check box and buttons.
struct PeriodDialogCaptions {
    std::string Window;
    std::string BookkeepingNameLabel;
    std::string NameRuleLabel;          // what a bookkeeping's name may be
    std::string StartDateLabel, EndDateLabel; // with the date-form hint
    std::string HeaderLabel;
    std::string StrictModeCheckBox;
    std::string StrictModeNoteLabel;    // what strict rules forbid
    std::string StrictModeWarningLabel; // the choice is final
    std::string OkButton, CancelButton, HelpButton;
};

// The date-form hint behind the start and end date labels: " [TT.MM.JJ]:" for DMY,
// "[MM/DD/YY]:" for MDY, "[YY-MM-DD]:" for YMD, in the language's letters.
std::string DateFormHint(UiLanguage lang, const DateSettings& dates);

// The text to insert for a key typed into a date field: a comma becomes
// the date separator.
std::string DateFieldKey(char typed, const DateSettings& dates);

// Width of a text in twips in the font the header line is printed in.
using TextWidth = std::function<int(const std::string& text)>;

inline constexpr std::size_t kPeriodDateMaxLength = 8;
inline constexpr int kHeaderMaxTwips = 9440;
inline constexpr int kPeriodNameAndDateHelpTopic = 10;
inline constexpr int kPeriodDialogHelpTopic = 9;

class PeriodDialog {
public:
    struct Setup {
        bool CarryForwardMode = false;       // opened by Uebertrag_Uebertrag
        velmora::ReturnForm ReturnForm = velmora::ReturnForm::MainMenu;
        PasswordEntry NextPassword;          // for a next period protected by another password
        TextWidth HeaderWidth;               // unset: the header is not limited
    };

    PeriodDialog(Session& session, Bookkeeping& bk, Setup setup);

    // Fills the fields from the model and remembers them (call once, when
    // the dialog is shown; not on every activation).
    void Activate();
    PeriodDialogCaptions Captions() const;

    // The fields as the user edits them. The name is kept in capitals.
    const std::string& Name() const { return name_; }
    const std::string& StartText() const { return start_; }
    const std::string& EndText() const { return end_; }
    const std::string& Header() const { return header_; }
    void NameChanged(const std::string& text);
    void StartChanged(const std::string& text) { start_ = text; }
    void EndChanged(const std::string& text) { end_ = text; }
    void HeaderChanged(const std::string& text) { header_ = text; }

    // Before a key is taken into the header field: the maximum length the
    // field must have (0 = no limit), so that the header stays within the
    // printout.
    std::size_t HeaderMaxLength(const std::string& current, char typed) const;

    // The strict-rules check box. Once the books are kept by strict rules
    // it is locked; only a click on a hidden spot of the window unlocks it
    // (and clears it).
    bool StrictChecked() const { return strictChecked_; }
    bool StrictEnabled() const { return !strictLocked_; }
    void StrictClicked();
    void HiddenUnlockClicked();

    int HelpTopic(PeriodDialogField field) const;
    bool CarryForwardMode() const { return setup_.CarryForwardMode; }
    bool UpdateMode() const { return updateMode_; }

    PeriodDialogResult Ok();
    PeriodDialogResult Cancel();

private:
    std::optional<FullDate> ParsePeriodDate(const std::string& text) const;
    PeriodDialogResult Stay(PeriodDialogField focus, bool fileProblem = false) const;
    PeriodDialogResult Closed(AfterPeriodDialog next) const;
    AfterPeriodDialog AfterChange() const;
    PeriodDialogResult FinishChange(const NewPeriod& period);
    PeriodDialogResult FinishWithPresentChart(const NewPeriod& period);
    PeriodDialogResult FinishCarryForward(const NewPeriod& period);

    Session& session_;
    Bookkeeping& bk_;
    Setup setup_;
    std::string name_, start_, end_, header_;
    bool strictChecked_ = false;
    bool strictLocked_ = false;
    bool updateMode_ = false;
    std::optional<NextStructure> next_;
    // As the dialog found them.
    std::string rememberedName_, rememberedStart_, rememberedEnd_, rememberedHeader_;
    int rememberedFirstMonthCode_ = 0;
};

} // namespace velmora
