/*
 * Builds what every printout shares on a PrintSurface: titles from the bookkeeping's name and
 * period, right-aligned amount fields, the temporary-space message, and, in PrintJob, font
 * changes, the page header and the page-full test. PrintJob holds the session, bookkeeping and
 * surface by reference, so they must outlive it. It keeps the page number and a stopped flag
 * shared by every report drawn through it; once the flag is set, each later Font or PageHeader
 * call returns false.
 */
#include "output/print_job.h"

#include "model/number_format.h"
#include "model/text_helpers.h"

namespace velmora {
namespace {

constexpr Text3 kMissingFont{
    "Die Schrift '%1' ist nicht installiert. VELMORA ben\xF6tigt diese Schrift f\xFCr seine Ausdrucke. Installieren "
    "Sie die Schrift '%1'!",
    "The font '%1' is not installed on your system. VELMORA needs this font for its printouts. Install the font "
    "'%1'!",
    "La police de caract\xE8res '%1' n'est pas install\xE9 dans votre syst\xE8me. VELMORA doit avoir cette police de "
    "charact\xE8res \xE0 disposition pour pouvoir imprimer. Installez-la!"};
constexpr Text3 kNoTempSpace{
    "Zuwenig freier Platz auf der Festplatte %1. VELMORA ben\xF6tigt zum Drucken mindestens 700 K an freiem Platz "
    "im Ordner f\xFCr tempor\xE4re Dateien (TMPDIR). Schaffen Sie dort mehr Platz oder w\xE4hlen Sie f\xFCr die "
    "tempor\xE4ren Dateien einen anderen Ordner, wo noch mindestens 700 K frei sind.",
    "Not enough free space on hard disk %1. For printing, VELMORA needs at least 700 K of free space in the folder "
    "for temporary files (TMPDIR). Make more room there or assign the temporary files to an other folder with more "
    "free space.",
    "Il n'y a pas assez de place libre sur le disque dur %1. Pour imprimer, VELMORA doit disposer d'au moins 700 K "
    "de place libre dans le r\xE9pertoire des fichiers temporaires (TMPDIR). Faites plus de place ou attribuez ce "
    "r\xE9pertoire \xE0 un autre disque o\xF9 il y a plus de place."};
constexpr Text3 kPage{"Seite ", "Page ", "Page "};

// Replaces every "%1" in text. The search resumes after the inserted text, so a replacement that
// itself contains "%1" is not expanded again and the loop ends; text without "%1" comes back
// unchanged.
std::string ReplacedAll(std::string text, const std::string& with) {
    for (std::size_t p = text.find("%1"); p != std::string::npos; p = text.find("%1", p + with.size()))
        text.replace(p, 2, with);
    return text;
}

} // namespace

// Joins century and year text for each end of the period, e.g. "19" and "96" to "1996"; when both
// ends give the same text it is shown once.
std::string PeriodYearsText(const Bookkeeping& bk) {
    const std::string start = bk.PeriodStartCentury + bk.PeriodStartYearText;
    const std::string end = bk.PeriodEndCentury + bk.PeriodEndYearText;
    return start == end ? start : start + "/" + end;
}

std::string NameAndYearsText(const Bookkeeping& bk) {
    return Capitals1252(bk.BookkeepingName) + ": " + PeriodYearsText(bk);
}

// Abs drops the sign before formatting; e.g. width 10 and a formatted "1,234.50" (8 characters)
// gives two leading blanks.
std::string AmountField(int width, Currency amount, const NumberSettings& numbers) {
    const std::string text = FormatAmount(Abs(amount), numbers);
    return text.size() >= static_cast<std::size_t>(width) ? text
                                                          : std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// A negative count and any count of at least kPrintTempSpace both give the empty text, so only 0
// to 699999 bytes yield the message, with the folder's path put in for every "%1".
std::string NoTempSpaceText(UiLanguage lang, const std::filesystem::path& folder, std::int64_t freeBytes) {
    // Free space is a 64-bit count: a disk with terabytes free is not short.
    if (freeBytes < 0 || freeBytes >= kPrintTempSpace) return "";
    return ReplacedAll(Pick(lang, kNoTempSpace), folder.string());
}

// After one failure the surface is never asked again, and the message appears only on the first
// failing call because later calls return at the stopped_ test.
bool PrintJob::Font(FontFace face, int points, bool bold, bool underline) {
    if (stopped_) return false;
    if (surface_.SetFont({face, points, bold, underline})) return true;
    stopped_ = true;
    session_.prompter.Show({ReplacedAll(session_.Text(kMissingFont), FontFaceName(face)), session_.Text(kErrorTitle),
                            MessageIcon::Exclamation, MessageButtons::Ok});
    return false;
}

bool PrintJob::PageHeader(const std::string& title) {
    if (!Font(FontFace::Arial, 10)) return false;
    // The number rises only after the first font succeeds, so a job that stops at once counts no
    // page.
    RaisePageNumber();
    surface_.NewLine();
    surface_.TextAt(12, bk_.PrintHeaderText);
    surface_.NewLine();
    if (!Font(FontFace::Arial, 10, true, true)) return false;
    surface_.TextAt(12, NameAndYearsText(bk_) + title);
    if (!Font(FontFace::Arial, 10)) return false;
    surface_.TextAt(120, session_.Text(kPage) + " " + std::to_string(pageNumber_) + " ");
    surface_.NewLine();
    surface_.NewLine();
    return true;
}

bool PrintJob::PageFull() const {
    // On the recording surface, portrait at 10 points: 16838 - 8 x 240 = 14918, so the page is
    // full once y reaches 14918 twips.
    return surface_.CurrentYTwips() >= surface_.PageHeightTwips() - 8 * surface_.TextHeightTwips("X");
}

void PrintJob::Bar(int column) { surface_.TextAt(column, "\xA6 "); }

} // namespace velmora
