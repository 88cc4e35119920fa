#pragma once
// The planning file NAME.PLA: one 144-byte record per chart position, three
// series of twelve whole-unit values (last year, budget, estimate), indexed
// by calendar month. Records are read and written one at a time on the
// session's planning file.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

inline constexpr std::size_t kPlanRecordSize = 144;
// A value beyond this (in either direction) cannot come from the program:
// the record is taken as damaged.
inline constexpr std::int64_t kPlanValueLimit = 175000000;

using PlanRecordBytes = std::array<unsigned char, kPlanRecordSize>;
using PlanSeries = std::array<std::int32_t, 13>; // [1..12] calendar months; [0] unused

struct PlanRecord {
    PlanSeries LastYear{};
    PlanSeries Budget{};
    PlanSeries Estimate{};
};

PlanRecord DecodePlanRecord(const PlanRecordBytes& bytes);
PlanRecordBytes EncodePlanRecord(const PlanRecord& record);

// True when any of the 36 values lies beyond the limit.
bool IsDamagedPlanRecord(const PlanRecord& record);

// Closes the session's planning file and opens NAME.PLA for the records
// (created when missing); false after reporting why it cannot be opened.
// Read-only (velmora-cli's views), the file must exist and is never
// written: a damaged record is set to zeros in memory only.
bool OpenPlanFile(Session& session, const std::string& name, bool readOnly = false);
// The same for a file under another name: a carry forward builds the next
// period's planning file under a temporary name first.
bool OpenPlanFileAt(Session& session, const std::filesystem::path& file, bool readOnly = false);

// Reads record `position`. A record that cannot be read or holds a value
// beyond the limit is reported (naming the bookkeeping and the account),
// set to zeros and written back; the zeros are returned.
PlanRecord ReadPlanRecord(Session& session, const Bookkeeping& bk, int position);

// Writes record `position`; does nothing for position 0. A failed write is
// reported and gives false.
bool WritePlanRecord(Session& session, int position, const PlanRecord& record);

// Writes a zero record for every position 1..AccountCount into NAME.PLA
// (or into `file`), leaves the file open, sets PlanFileReady and
// StructureDirty. 0 on success, 1 after a reported failure.
int InitialisePlanFile(Session& session, Bookkeeping& bk);
int InitialisePlanFile(Session& session, Bookkeeping& bk, const std::filesystem::path& file);

} // namespace velmora
