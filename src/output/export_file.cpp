/*
 * Turns an export subject into the bytes of its file and writes them. ExportText reserves room in
 * one ExportFields buffer, wraps it with the session and the books in an ExportContext, and lets
 * Write pick the writer for the report; the bytes are taken only when that writer succeeds. Cell
 * and CellField give a listing value either as its stored text or as the screen formats the
 * figure. WriteExportFile replaces the file whole and tells the user when that fails.
 */
#include "output/export_parts.h"
#include "output/print_job.h"
#include "output/screen_listing.h"
#include "platform/atomic_file.h"

namespace velmora {
namespace {

constexpr Text3 kWriteFailed{"Fehler beim Schreiben der Datei ", "Error writing file ", "Erreur d'\xE9" "criture du fichier "};
constexpr Text3 kWriteFailedTitle{"Fehler", "Error", "Erreur"};

// The writer of the subject; false when nothing sound could be written.
bool Write(ExportContext& x, Bookkeeping& bk, const ExportSubject& subject, const Listing* listing) {
    // This is checked before any listing is looked at: every account's sheet comes from the books,
    // so this subject needs no listing.
    if (subject.ReportKey == ReportKey::Whole && subject.AllAccounts) return ExportAllAccountSheets(x, bk);
    if (subject.ReportKey == ReportKey::ChartOfAccounts) {
        ExportChart(x);
        return true;
    }
    if (subject.ReportKey == ReportKey::PostingMemos || subject.ReportKey == ReportKey::PlanningMemos)
        return ExportMemos(x, subject.ReportKey == ReportKey::PostingMemos);
    // Every report from here on writes from its listing, so a missing listing, or one that stopped
    // at a posting that could not be read, gives no file.
    if (listing == nullptr || listing->Status == ListingStatus::ReadFailed) return false;
    switch (subject.ReportKey) {
    case ReportKey::Whole:
    case ReportKey::Month:
    case ReportKey::Period:
    case ReportKey::OpenItems:
        // A selection without postings has no sheet to write.
        if (listing->Rows.empty()) return false;
        ExportAccountSheet(x, *listing, subject.ReportKey, subject.SheetAccount);
        return true;
    case ReportKey::Journal: ExportJournal(x, *listing, subject.Order); return true;
    case ReportKey::BalanceSheet: ExportBalanceSheet(x, *listing, subject.KeyDateText); return true;
    case ReportKey::SumsBalances: ExportSumsBalances(x, *listing, subject.Month, subject.KeyDateText); return true;
    case ReportKey::MonthlyFigures: ExportMonthlyFigures(x, *listing, subject.Month); return true;
    case ReportKey::YearOverview: ExportYearOverview(x, *listing); return true;
    case ReportKey::MonthOverview: ExportMonthOverview(x, *listing, subject.Month); return true;
    // Any other key, such as None, writes nothing and gives no file.
    default: return false;
    }
}

} // namespace

std::string ExportContext::NameAndYears() const {
    return fields.InCharset(NameAndYearsText(bk));
}

std::string ExportContext::Cell(const Listing& listing, const ListingRow& row, std::size_t column) const {
    const ListingValue& value = listing.ValueAt(row, column);
    // A text value is copied as it is stored. Any other value is formatted as the screen cell,
    // using the context's format.
    if (const auto* text = std::get_if<ListingText>(&value)) return std::string(listing.TextOf(*text));
    return ScreenCell(listing, &row, column, format);
}

void ExportContext::CellField(const Listing& listing, const ListingRow& row, std::size_t column, bool converted) {
    // The value is appended straight into the file buffer between the quotes. When converted is
    // set and the DOS set was chosen, only this field's bytes are converted.
    fields.TextMadeBy(
        [&](std::string& out) {
            const ListingValue& value = listing.ValueAt(row, column);
            if (const auto* text = std::get_if<ListingText>(&value)) out += listing.TextOf(*text);
            else AppendScreenCell(out, listing, &row, column, format);
        },
        converted);
}

std::optional<std::string> ExportText(Session& session, Bookkeeping& bk, const ExportSubject& subject,
                                      const Listing* listing, const ExportOptions& options) {
    ExportFields fields(options, session.Numbers);
    // Room for the whole file at once: a file of every account's sheet
    // runs to megabytes, and growing into it would copy it again and again.
    fields.Reserve(listing != nullptr ? listing->Rows.size() * 96 : static_cast<std::size_t>(bk.IndexCount()) * 80);
    ExportContext x(session, bk, fields);
    // On failure the partly filled buffer is dropped, so the caller never gets a half-written
    // file.
    if (!Write(x, bk, subject, listing)) return std::nullopt;
    return fields.Take();
}

bool WriteExportFile(Session& session, const std::filesystem::path& file, std::string_view bytes) {
    // On failure the user sees the message and the path, with an exclamation icon and an OK
    // button.
    if (WriteFileAtomically(file, bytes).ok) return true;
    session.prompter.Show({Pick(session.Language, kWriteFailed) + file.string(), Pick(session.Language, kWriteFailedTitle),
                           MessageIcon::Exclamation, MessageButtons::Ok});
    return false;
}

} // namespace velmora
