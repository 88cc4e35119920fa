/*
 * Stores each account's plan record in the planning file, one fixed-size record per account
 * position. The record holds three series of twelve 32-bit little-endian values. Reading decodes a
 * record and checks every value against kPlanValueLimit. A record that cannot be read or fails the
 * check is reported, overwritten with zeros and returned as zeros. Writing encodes and stores a
 * record. InitialisePlanFile opens the file, writes a zero record for every account, syncs, and
 * only then marks the bookkeeping's planning file as ready.
 */
#include "planning/plan_file.h"
#include "model/structure_file.h"

#include <cstdlib>
#include <cstring>

namespace velmora {
namespace {

constexpr Text3 kInitialising{"Initialisiere Planungsdatei...", "Initializing planning data file...",
                              "Initialisation du fichier planification..."};
// The damaged-record message: beginning, bookkeeping name, middle, account
// number with its leading space, end.
constexpr Text3 kDamagedBegin{"Es trat ein Fehler beim Lesen der Datei ", "An error occurred when reading the file ",
                              "Erreur de lecture du fichier "};
constexpr Text3 kDamagedMiddle{".PLA auf. Die Planungswerte des Kontos ", ".PLA. The planning data of account ",
                               ".PLA. Les donn\xE9" "es de planification du compte "};
constexpr Text3 kDamagedEnd{" werden auf Null gestellt.", " will be set to zero.", " seront annul\xE9" "es."};
constexpr Text3 kCannotOpen{"Die Planungsdatei kann nicht ge\xF6" "ffnet werden:", "The planning file cannot be opened:",
                            "Le fichier de planification ne peut pas \xEAtre ouvert:"};
constexpr Text3 kWriteFailed{"Die Planungsdatei konnte nicht geschrieben werden:",
                             "The planning file could not be written:",
                             "Le fichier de planification n'a pas pu \xEAtre \xE9" "crit:"};

// Each series takes 12 months × 4 bytes = 48 bytes. Month m of series s starts at kSeriesOffset[s]
// + (m - 1) × 4. For example, the budget's March starts at 48 + 8 = 56.
constexpr std::size_t kSeriesOffset[] = {0, 48, 96};

std::int32_t ReadLE32(const PlanRecordBytes& b, std::size_t offset) {
    std::uint32_t v = 0;
    // The bytes are taken from the highest offset down, so the byte at offset is the least
    // significant one. For example, 01 00 00 00 reads as 1.
    for (std::size_t i = 4; i-- > 0;) v = (v << 8) | b[offset + i];
    return static_cast<std::int32_t>(v);
}

void WriteLE32(PlanRecordBytes& b, std::size_t offset, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i, v >>= 8) b[offset + i] = static_cast<unsigned char>(v & 0xFF);
}

// Bookkeeping names are shown in capitals in every message.
std::string Capitals(std::string s) {
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        // Besides a-z, this shifts the Latin-1 lower-case letters 0xE0..0xFE to their capitals by
        // 0x20. It skips 0xF7, the division sign.
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) c = static_cast<char>(b - 0x20);
    }
    return s;
}

void ReportDamaged(Session& session, const Bookkeeping& bk, int position) {
    // A position outside the account table is reported as account 0.
    const std::int32_t number = position >= 0 && position < static_cast<int>(bk.Accounts.size())
                                    ? bk.Accounts[static_cast<std::size_t>(position)].AccountNumber
                                    : 0;
    // The number carries the leading space of a printed positive number.
    ShowError(session.prompter, session.Language,
              session.Text(kDamagedBegin) + Capitals(bk.BookkeepingName) + session.Text(kDamagedMiddle) + " " +
                  std::to_string(number) + session.Text(kDamagedEnd));
}

} // namespace

PlanRecord DecodePlanRecord(const PlanRecordBytes& bytes) {
    PlanRecord r;
    PlanSeries* series[] = {&r.LastYear, &r.Budget, &r.Estimate};
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t m = 1; m <= 12; ++m) (*series[s])[m] = ReadLE32(bytes, kSeriesOffset[s] + (m - 1) * 4);
    return r;
}

PlanRecordBytes EncodePlanRecord(const PlanRecord& r) {
    PlanRecordBytes bytes{};
    const PlanSeries* series[] = {&r.LastYear, &r.Budget, &r.Estimate};
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t m = 1; m <= 12; ++m) WriteLE32(bytes, kSeriesOffset[s] + (m - 1) * 4, (*series[s])[m]);
    return bytes;
}

bool IsDamagedPlanRecord(const PlanRecord& r) {
    for (std::size_t m = 1; m <= 12; ++m)
        for (std::int64_t v : {std::int64_t{r.LastYear[m]}, std::int64_t{r.Budget[m]}, std::int64_t{r.Estimate[m]}})
            if (std::llabs(v) > kPlanValueLimit) return true;
    return false;
}

bool OpenPlanFile(Session& session, const std::string& name, bool readOnly) {
    return OpenPlanFileAt(session, BookkeepingFile(session, name, ".PLA"), readOnly);
}

bool OpenPlanFileAt(Session& session, const std::filesystem::path& file, bool readOnly) {
    if (session.Plans.Open(file, kPlanRecordSize, readOnly)) return true;
    ShowError(session.prompter, session.Language,
              session.Text(kCannotOpen) + "\n" + file.string() + ": " + std::strerror(session.Plans.LastError()));
    return false;
}

PlanRecord ReadPlanRecord(Session& session, const Bookkeeping& bk, int position) {
    PlanRecordBytes bytes{};
    // A failed read and a damaged record are treated alike: reported, overwritten with zeros and
    // returned as zeros. The result of that write is not checked here.
    if (session.Plans.Read(position, bytes.data())) {
        PlanRecord record = DecodePlanRecord(bytes);
        if (!IsDamagedPlanRecord(record)) return record;
    }
    ReportDamaged(session, bk, position);
    PlanRecord zeros;
    WritePlanRecord(session, position, zeros);
    return zeros;
}

bool WritePlanRecord(Session& session, int position, const PlanRecord& record) {
    // Position 0 stands for no account: nothing is written, and the write counts as done.
    if (position == 0) return true;
    const PlanRecordBytes bytes = EncodePlanRecord(record);
    if (session.Plans.Write(position, bytes.data())) return true;
    ShowError(session.prompter, session.Language,
              session.Text(kWriteFailed) + "\n" + std::strerror(session.Plans.LastError()));
    return false;
}

int InitialisePlanFile(Session& session, Bookkeeping& bk) {
    return InitialisePlanFile(session, bk, BookkeepingFile(session, bk.BookkeepingName, ".PLA"));
}

int InitialisePlanFile(Session& session, Bookkeeping& bk, const std::filesystem::path& file) {
    session.status.ShowProgress(session.Text(kInitialising));
    bool ok = OpenPlanFileAt(session, file);
    const PlanRecord zeros;
    // The loop stops at the first failed write, whose message WritePlanRecord has already shown.
    for (int p = 1; ok && p <= bk.AccountCount; ++p) {
        ok = WritePlanRecord(session, p, zeros);
        session.status.StepProgress(p, bk.AccountCount);
    }
    // The file is synced before it is marked ready, so a ready flag is set only after every zero
    // record was stored.
    if (ok && !session.Plans.Sync()) {
        ok = false;
        ShowError(session.prompter, session.Language,
                  session.Text(kWriteFailed) + "\n" + std::strerror(session.Plans.LastError()));
    }
    // The progress display is closed on both the success and the failure path.
    session.status.FinishProgress();
    session.status.HideProgress();
    if (!ok) return 1;
    // Returns 1 on failure without touching the bookkeeping. On success, PlanFileReady and
    // StructureDirty are set and 0 is returned.
    bk.PlanFileReady = 1;
    bk.StructureDirty = 1;
    return 0;
}

} // namespace velmora
