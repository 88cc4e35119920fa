/*
 * Keeps what the user types in its own fields, apart from the Bookkeeping it edits, and keeps
 * copies of the model's values taken by Activate, which must run before Ok or Cancel. Ok runs its
 * checks in a fixed order: the name, the files already on disk, which of the three uses applies,
 * the two dates, then the period rules. The first check that fails returns a result that keeps the
 * dialog open, with the field to focus. Only after every check passes does one Finish method
 * change bk_ and write files. Cancel puts the remembered values back and clears the carry-forward
 * state.
 */
#include "shell/period_dialog.h"
#include "model/settings_files.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "shell/client_file.h"
#include "shell/new_bookkeeping.h"
#include "shell/period_check.h"
#include "shell/rebase_index.h"

namespace velmora {
namespace {

constexpr Text3 kWindowCaption{"Buchungsperiode", "Accounting period", "P\xE9riode de l'exercice"};
constexpr Text3 kWindowCaptionCarry{"N\xE4" "chste Buchungsperiode", "Next accounting period",
                                    "Prochaine p\xE9riode de l'exercice"};
constexpr Text3 kBookkeepingNameLabel{"Buchhaltungs&name:", "System name:", "Nom de la compta:"};
constexpr Text3 kNameRuleLabel{"(1 bis 8 Zeichen: A-Z, 0-9, _ und -)", "(1 to 8 characters: A-Z, 0-9, _ and -)",
                                "(1 \xE0 8 caract\xE8res: A-Z, 0-9, _ et -)"};
constexpr Text3 kStartDateLabel{"Buchungsperiode, Anfangsdatum", "Accounting period, start date",
                        "D\xE9" "but de la p\xE9riode de l'exercice"};
constexpr Text3 kEndDateLabel{"Buchungsperiode,       Enddatum", "Accounting period,  end date",
                        "Fin de la p\xE9riode de l'exercice"};
constexpr Text3 kHeaderLabel{"Kopfzeile f\xFCr die Ausdrucke:", "Header line to appear on all printouts:",
                        "Ligne de texte pour servir de titre aux rapports imprim\xE9s:"};
constexpr Text3 kStrictModeCheckBox{"Buchhaltung nach strengen Regeln f\xFChren", "Apply strict accounting rules",
                        "Appliquer des r\xE8gles strictes de comptabilit\xE9"};
constexpr Text3 kStrictModeNoteLabel{"(Aendern und L\xF6schen von Buchungen sind nicht m\xF6glich.)",
                        "(Editing and deletion of transactions are not possible)",
                        "(Edition et suppression de transactions ne sont pas permises)"};
constexpr Text3 kStrictModeWarningLabel{
    "Warnung: Sie k\xF6nnen diese Einstellung nach Verlassen des Formulars (durch Klicken auf OK) nicht mehr "
    "\xE4ndern !!!",
    "Warning: You will not be able to change this setting after having left this form by clicking on OK !!!",
    "Avis important: Vous ne pourrez plus changer cette option une fois que vous aurez quitt\xE9 ce formulaire en "
    "cliquant sur OK !!!"};
constexpr Text3 kOkButton{"OK", "OK", "OK"};
constexpr Text3 kCancelButton{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kHelpButton{"Hilfe", "Help", "Aide"};
// Combined in DateFormHint with the day letters and a fixed "MM".
constexpr Text3 kYearLetters{"JJ", "YY", "AA"};

// This window's error messages carry the title without the exclamation mark.
constexpr Text3 kPlainErrorTitle{"Fehler", "Error", "Erreur"};
// Title of the question asked before a carry forward overwrites the next period's existing files.
constexpr Text3 kPlainWarningTitle{"Warnung", "Warning", "Attention"};
constexpr Text3 kIllegalName{"Unzul\xE4ssiger Buchhaltungsname", "Illegal system name!",
                             "Nom de comptabilit\xE9 ill\xE9gal!"};
constexpr Text3 kPresentChart{
    "Wollen Sie eine neue Buchhaltung unter Verwendung des bestehenden Kontenplans er\xF6" "ffnen?",
    "Do you want to set up a new accounting system based on the present chart of accounts?",
    "D\xE9sirez vous \xE9tablir une nouvelle comptabilit\xE9 sur la base du plan comptable de la pr\xE9sente?"};
constexpr Text3 kFileExists{"Diese Datei existiert bereits", "This file is already existing",
                            "Ce fichier existe d\xE9j\xE0"};
constexpr Text3 kNeedNewName{"Sie m\xFCssen einen neuen Buchhaltungsnamen verwenden!", "You must enter a new system name!",
                             "Il faut un nouveau nom de comptabilit\xE9!"};
constexpr Text3 kUpdateQuestion{
    "Diese Datei existiert bereits. Soll sie revidiert werden (alle neu eingegebenen Buchungen und Planungswerte "
    "bleiben dabei erhalten) ?",
    "This file is already existing. Do you want to update it (all new transactions and the planning data already "
    "entered will be preserved) ?",
    "Ce fichier existe d\xE9j\xE0. Voulez vous, qu'il soit r\xE9vis\xE9 (toutes les transactions et les donn\xE9" "es "
    "de planification seront conserv\xE9" "es.) ?"};
constexpr Text3 kChartsDiffer{
    "Die Kontenstrukturen stimmen nicht \xFC" "berein! Sie k\xF6nnen diese Buchhaltung nicht \xFC" "berschreiben. "
    "Bringen Sie beide Kontenpl\xE4ne zur exakten Uebereinstimmung oder f\xFChren Sie die Aenderungen der "
    "Anfangsbilanz und der Vorjahreswerte in der neuen Buchungsperiode von Hand durch.",
    "The charts of accounts are not identical! You cannot update this system. Make both charts of accounts exactly "
    "identical or enter any modifications of the new system's start balance and the last-year data manually.",
    "Les plans comptables ne sont pas identiques! Vous ne pouvez pas r\xE9viser cette comptabilit\xE9. Rendez les "
    "deux plans comptables identiques ou entrez les valeurs du bilan de d\xE9part et les valeurs planification de "
    "l'ann\xE9" "e pass\xE9" "e \xE0 la main."};
constexpr Text3 kCarried{
    "Die Buchhaltung wurde \xFC" "bertragen und ist zur Bearbeitung bereit. Beachten Sie bitte: Wenn Sie die "
    "Buchhaltung erneut \xFC" "bertragen wollen, dann d\xFCrfen Sie bis zur definitiven Uebertragung keine "
    "Aenderungen an den Kontenpl\xE4nen der alten und der neuen Buchungsperiode vornehmen!",
    "The system has been carried over and is ready for processing. Please note: If you plan to carry the system "
    "over repeatedly, you must not make any changes to the charts of accounts of the old and the new system until "
    "you have carried over the old system finally!",
    "La comptabilit\xE9 a \xE9t\xE9 transf\xE9r\xE9" "e. Notez s'il vous pla\xEEt: Si vous d\xE9sirez la "
    "transf\xE9rer de nouveau, il ne faut pas - jusqu\'apr\xE8s le transfert final - que les deux plans comptables "
    "soient modifi\xE9s!"};

// Uses this window's own title without the exclamation mark, unlike ShowError, which the period
// rules use.
void ShowPlainError(Session& session, const Text3& text) {
    session.prompter.Show(
        {session.Text(text), session.Text(kPlainErrorTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}

} // namespace

// DateOrder is compared as an exact string. Any value other than "MDY" or "YMD", an empty one
// included, gets the day-first form, which alone starts with a space. For English with separator
// "/" and order "MDY", the result is "[MM/" plus the day letters, "/YY]:".
std::string DateFormHint(UiLanguage lang, const DateSettings& dates) {
    const std::string& sep = dates.DateSeparator;
    const std::string day = Pick(lang, kDayLetters), year = Pick(lang, kYearLetters);
    if (dates.DateOrder == "MDY") return "[MM" + sep + day + sep + year + "]:";
    if (dates.DateOrder == "YMD") return "[" + year + sep + "MM" + sep + day + "]:";
    return " [" + day + sep + "MM" + sep + year + "]:";
}

// Lets the comma key enter the separator: with separator "." a typed ',' inserts ".", and any
// other key is inserted as itself.
std::string DateFieldKey(char typed, const DateSettings& dates) {
    return typed == ',' ? dates.DateSeparator : std::string(1, typed);
}

PeriodDialog::PeriodDialog(Session& session, Bookkeeping& bk, Setup setup)
    : session_(session), bk_(bk), setup_(std::move(setup)) {}

// The lock follows the model only when StrictMode is exactly 1. An empty remembered name means no
// bookkeeping was open, which Ok and FinishChange use to tell a new bookkeeping from a change. The
// name is stored in capitals, so it compares equal to what NameChanged keeps.
void PeriodDialog::Activate() {
    strictLocked_ = bk_.StrictMode == 1;
    strictChecked_ = strictLocked_;
    name_ = rememberedName_ = Capitals1252(bk_.BookkeepingName);
    start_ = rememberedStart_ = bk_.PeriodStartText;
    end_ = rememberedEnd_ = bk_.PeriodEndText;
    header_ = rememberedHeader_ = bk_.PrintHeaderText;
    rememberedFirstMonthCode_ = bk_.PeriodFirstMonthCode;
    updateMode_ = false;
    next_.reset();
}

// The same date hint goes behind both date labels. The window caption follows CarryForwardMode,
// which Cancel and a finished carry forward switch off.
PeriodDialogCaptions PeriodDialog::Captions() const {
    const UiLanguage lang = session_.Language;
    const std::string hint = DateFormHint(lang, session_.Dates);
    PeriodDialogCaptions c;
    c.Window = Pick(lang, setup_.CarryForwardMode ? kWindowCaptionCarry : kWindowCaption);
    c.BookkeepingNameLabel = Pick(lang, kBookkeepingNameLabel);
    c.NameRuleLabel = Pick(lang, kNameRuleLabel);
    c.StartDateLabel = Pick(lang, kStartDateLabel) + hint;
    c.EndDateLabel = Pick(lang, kEndDateLabel) + hint;
    c.HeaderLabel = Pick(lang, kHeaderLabel);
    c.StrictModeCheckBox = Pick(lang, kStrictModeCheckBox);
    c.StrictModeNoteLabel = Pick(lang, kStrictModeNoteLabel);
    c.StrictModeWarningLabel = Pick(lang, kStrictModeWarningLabel);
    c.OkButton = Pick(lang, kOkButton);
    c.CancelButton = Pick(lang, kCancelButton);
    c.HelpButton = Pick(lang, kHelpButton);
    return c;
}

// Capitalised on every change, so the comparisons in Ok with the remembered name and the model's
// name do not depend on how the user typed it.
void PeriodDialog::NameChanged(const std::string& text) { name_ = Capitals1252(text); }

// Returns the current length when adding the key would make the header wider than kHeaderMaxTwips.
// That caps the field at its present size, so the key is not taken. Otherwise it returns 0, no
// limit. With no width function set, the result is 0 for every key.
std::size_t PeriodDialog::HeaderMaxLength(const std::string& current, char typed) const {
    if (!setup_.HeaderWidth) return 0;
    return setup_.HeaderWidth(current + typed) > kHeaderMaxTwips ? current.size() : 0;
}

// A click on a locked box is ignored, so kept strict rules cannot be switched off this way.
void PeriodDialog::StrictClicked() {
    if (!strictLocked_) strictChecked_ = !strictChecked_;
}

// Unlocking also clears the option, so it stays off until the user ticks it again.
void PeriodDialog::HiddenUnlockClicked() {
    strictLocked_ = false;
    strictChecked_ = false;
}

// The name and both date fields share one topic; every other field, None included, gets the
// dialog's general topic.
int PeriodDialog::HelpTopic(PeriodDialogField field) const {
    switch (field) {
    case PeriodDialogField::BookkeepingName:
    case PeriodDialogField::StartDate:
    case PeriodDialogField::EndDate: return kPeriodNameAndDateHelpTopic;
    default: return kPeriodDialogHelpTopic;
    }
}

// Closed stays false and Next stays StayOpen; only the focus and the file flag are set.
PeriodDialogResult PeriodDialog::Stay(PeriodDialogField focus, bool fileProblem) const {
    PeriodDialogResult r;
    r.Focus = focus;
    r.FileProblem = fileProblem;
    return r;
}

// Focus stays None, since no field of a closed dialog takes it.
PeriodDialogResult PeriodDialog::Closed(AfterPeriodDialog next) const {
    PeriodDialogResult r;
    r.Closed = true;
    r.Next = next;
    return r;
}

// A date of the period is checked against its own year (29 February), not
// against the period it is about to replace.
std::optional<FullDate> PeriodDialog::ParsePeriodDate(const std::string& text) const {
    // The first parse uses a check not tied to the open period. Only a 29 February is checked
    // again, with the date's own year text given as both years, so whether that day exists depends
    // on the year typed.
    const DateCheck anyYear{session_.Dates, PeriodMonths{1, 12, 0, "00", "00"}, session_.Language, session_.prompter};
    FullDate date = ParseFullDate(text, anyYear);
    if (date.ErrorField == 0 && date.Month == 2 && date.Day == 29) {
        const DateCheck ownYear{session_.Dates, PeriodMonths{1, 12, 0, date.YearText, date.YearText},
                                session_.Language, session_.prompter};
        date.ErrorField = CheckDayMonth(date.Day, date.Month, false, ownYear);
    }
    // A nonzero ErrorField from either pass gives no date, and Ok then keeps the dialog open on
    // that date field.
    if (date.ErrorField != 0) return std::nullopt;
    return date;
}

PeriodDialogResult PeriodDialog::Ok() {
    // 1-2: the name.
    if (name_.empty()) {
        // An empty name is refused here, before CheckBookName.
        ShowPlainError(session_, kIllegalName);
        return Stay(PeriodDialogField::BookkeepingName);
    }
    if (CheckBookName(session_, name_) != 0) return Stay(PeriodDialogField::BookkeepingName);
    // Cleared before the checks, so that the update state of an earlier OK that was later refused
    // does not carry over into this attempt.
    updateMode_ = false;
    next_.reset();
    // Whether the .VLM file of the typed name exists picks the path below, together with the
    // carry-forward mode.
    const bool exists = FileExists(BookkeepingFile(session_, name_, ".VLM"));
    const bool carry = setup_.CarryForwardMode;
    // Files left over from a bookkeeping of that name would be mixed into a new one.
    if (!exists && AnyBookkeepingFileExists(session_, name_)) {
        ShowPlainError(session_, kFileExists);
        return Stay(PeriodDialogField::BookkeepingName);
    }
    // 3-5: a new bookkeeping, the open one, or the next period.
    bool withPresentChart = false;
    // A name with no file, while a bookkeeping is open and no carry forward runs, starts a new
    // bookkeeping with the present chart. Cancel keeps the dialog open with no field focused. With
    // no bookkeeping open, nothing is asked and FinishChange creates a new bookkeeping.
    if (!exists && !carry && !rememberedName_.empty()) {
        const MessageAnswer a = session_.prompter.Show({session_.Text(kPresentChart), session_.Text(kQuestionTitle),
                                                        MessageIcon::Question, MessageButtons::OkCancel});
        if (a != MessageAnswer::Ok) return Stay(PeriodDialogField::None);
        withPresentChart = true;
    }
    // Outside a carry forward, an existing file can be kept only under the name the dialog started
    // with; renaming onto another existing bookkeeping is refused.
    if (exists && !carry && name_ != rememberedName_) {
        ShowPlainError(session_, kFileExists);
        return Stay(PeriodDialogField::BookkeepingName);
    }
    // A carry forward into an existing file updates that next period. It must not be the open
    // bookkeeping itself, and the user must confirm the update.
    if (exists && carry) {
        if (name_ == Capitals1252(bk_.BookkeepingName)) {
            ShowPlainError(session_, kNeedNewName);
            return Stay(PeriodDialogField::BookkeepingName);
        }
        const MessageAnswer a = session_.prompter.Show({session_.Text(kUpdateQuestion), session_.Text(kPlainWarningTitle),
                                                        MessageIcon::Stop, MessageButtons::OkCancel});
        if (a != MessageAnswer::Ok) return Stay(PeriodDialogField::BookkeepingName);
        // Reads the next period's structure, opening it with the password entry for a next period
        // protected by another password. A refusal because the charts differ gets its own message.
        // Unavailable marks the refusal as a file problem rather than a typing error.
        NextStructure next = ReadNextStructure(session_, bk_, name_, setup_.NextPassword);
        if (next.ErrorField != 0) {
            if (next.ChartsDiffer) ShowPlainError(session_, kChartsDiffer);
            return Stay(PeriodDialogField::BookkeepingName, next.Unavailable);
        }
        // Kept for FinishCarryForward, which passes it on as the structure to update.
        next_.emplace(std::move(next));
        updateMode_ = true;
    }

    // 6-8: the strict option and the period.
    NewPeriod period;
    // The period is assembled from the typed texts; nothing reaches bk_ before the Finish methods.
    period.StrictMode = strictChecked_ ? 1 : 0;
    period.PrintHeaderText = header_;
    period.StartText = start_;
    period.EndText = end_;
    // The start date is parsed before the end date, so the focus goes to the first of the two that
    // fails.
    const std::optional<FullDate> start = ParsePeriodDate(start_);
    if (!start) return Stay(PeriodDialogField::StartDate);
    const std::optional<FullDate> end = ParsePeriodDate(end_);
    if (!end) return Stay(PeriodDialogField::EndDate);
    period.Start = *start;
    period.End = *end;
    // Years go to CheckPeriod as text, so a year not typed with two digits can still be refused
    // there. Only a wrong end-year form sends the focus to the end date.
    const PeriodCheck check = CheckPeriod({start->Day, start->Month, start->YearText, end->Day, end->Month, end->YearText},
                                          session_.Language, session_.prompter);
    if (check.ErrorField != 0)
        return Stay(check.Field == PeriodDateField::End ? PeriodDialogField::EndDate : PeriodDialogField::StartDate);

    // 9-11: every check passed; now the model and the files change.
    if (carry) return FinishCarryForward(period);
    if (withPresentChart) return FinishWithPresentChart(period);
    return FinishChange(period);
}

// Returning to the file list always shows the new-bookkeeping notice. Otherwise the notice appears
// only while PeriodMissing is nonzero.
AfterPeriodDialog PeriodDialog::AfterChange() const {
    if (setup_.ReturnForm == ReturnForm::FileList) return AfterPeriodDialog::NewBookkeepingNotice;
    return bk_.PeriodMissing != 0 ? AfterPeriodDialog::NewBookkeepingNotice : AfterPeriodDialog::MainWindow;
}

// When a bookkeeping was open, Ok reaches this method only with the same name, so the name is set
// only for a new bookkeeping.
PeriodDialogResult PeriodDialog::FinishChange(const NewPeriod& period) {
    const bool newBookkeeping = rememberedName_.empty();
    // Kept to fall back on when the save fails, so that a later save cannot
    // write a half-changed period.
    Bookkeeping before = bk_;
    if (newBookkeeping) bk_.BookkeepingName = name_;
    ApplyNewPeriod(bk_, period);
    // Moves the index from the remembered first month to the new period's first month. A period
    // from 1 April to 31 March thus reindexes from the old start month to April.
    RebaseIndex(session_, bk_, rememberedFirstMonthCode_, period.Start.FirstMonthCode);
    // Marked as changed so that SaveStructureIfDirty writes the new period.
    bk_.StructureDirty = 1;
    const int failed = newBookkeeping ? CreateBookkeepingFiles(session_, bk_) : SaveStructureIfDirty(session_, bk_);
    if (failed != 0) {
        // The copy taken before the change replaces the model, and the dialog stays open with the
        // file flag set.
        bk_ = std::move(before);
        return Stay(PeriodDialogField::BookkeepingName, true);
    }
    return Closed(AfterChange());
}

// Builds the new bookkeeping on a copy of bk_, so a failed file creation leaves the open one
// untouched. bk_ is replaced only once the files exist.
PeriodDialogResult PeriodDialog::FinishWithPresentChart(const NewPeriod& period) {
    Bookkeeping fresh = bk_;
    MakeNewBookkeepingWithPresentChart(fresh);
    fresh.BookkeepingName = name_;
    ApplyNewPeriod(fresh, period);
    RebaseIndex(session_, fresh, rememberedFirstMonthCode_, period.Start.FirstMonthCode);
    if (CreateBookkeepingFiles(session_, fresh) != 0) return Stay(PeriodDialogField::BookkeepingName, true);
    bk_ = std::move(fresh);
    // Records the new bookkeeping as the last file, so it is the one found from then on.
    WriteLastFile(session_.ProgramDir, LastFileNameOf(name_));
    PeriodDialogResult r = Closed(AfterChange());
    // The caller must close the posting window, which belongs to the bookkeeping just replaced.
    r.ClosePostingWindow = true;
    return r;
}

// The update structure is passed by pointer, or null when the next period is new.
PeriodDialogResult PeriodDialog::FinishCarryForward(const NewPeriod& period) {
    CarryForwardRequest request;
    request.NewName = name_;
    request.Period = period;
    request.OldFirstMonthCode = rememberedFirstMonthCode_;
    request.Update = next_ ? &*next_ : nullptr;
    const CarryForwardStatus status = CarryForward(session_, bk_, request);
    // Cleared whatever the status, so a retry must read the next structure again through Ok.
    next_.reset();
    updateMode_ = false;
    // Nothing was written, so carry-forward mode stays on and the user can try again.
    if (status == CarryForwardStatus::NotWritten) return Stay(PeriodDialogField::BookkeepingName, true);
    setup_.CarryForwardMode = false;
    // After a write, the new period could not be opened again; the dialog closes to the file list
    // with the file flag set.
    if (status == CarryForwardStatus::NotReopened) {
        PeriodDialogResult r = Closed(AfterPeriodDialog::FileList);
        r.FileProblem = true;
        return r;
    }
    // Only a fully finished carry forward reports success, returns to the main window and asks for
    // the due periodic postings.
    ShowNotice(session_.prompter, session_.Language, kCarried);
    PeriodDialogResult r = Closed(AfterPeriodDialog::MainWindow);
    r.EnterDuePeriodicPostings = true;
    return r;
}

PeriodDialogResult PeriodDialog::Cancel() {
    // Nothing typed reached the model; the fields go back to what they were.
    name_ = rememberedName_;
    // The model was never changed by typing, so restoring the fields from the remembered copies
    // undoes everything.
    start_ = rememberedStart_;
    end_ = rememberedEnd_;
    header_ = rememberedHeader_;
    setup_.CarryForwardMode = false;
    updateMode_ = false;
    next_.reset();
    // Cleared so the model no longer counts its period as missing after the user declined to
    // define one.
    bk_.PeriodMissing = 0;
    // The main menu and any other return form lead to the main window; only the file list goes
    // back to the list.
    return Closed(setup_.ReturnForm == ReturnForm::FileList ? AfterPeriodDialog::FileList : AfterPeriodDialog::MainWindow);
}

} // namespace velmora
