// The files of fixed records besides the postings, on arbitrary bytes: the
// first byte chooses the memo file NAME.MEM, the planning file NAME.PLA or
// the client list VELMORA.MAN. Every record read must keep its fields at
// their widths and write back to the same bytes; a damaged planning record
// must be reported and zeroed on the disk, a sound one left alone; a client
// record changed must leave every other byte of the list as it was.
#include "fuzz/support/fuzz_support.h"
#include "model/memo_file.h"
#include "planning/plan_file.h"
#include "platform/record_file.h"
#include "shell/client_file.h"
#include "support/sample_books.h"

#include <cstdlib>

namespace velmora::fuzz {
namespace {

struct ScratchSession {
    QuietPrompter prompter;
    StatusWindow status;
    Session session{prompter, status};
    explicit ScratchSession(const std::filesystem::path& dir) { session.ProgramDir = dir; }
};

void MemoFile(const std::filesystem::path& dir, std::string_view bytes) {
    WriteFileBytes(dir / "FUZZ.MEM", bytes);
    RecordFile file;
    VELMORA_REQUIRE(file.Open(dir / "FUZZ.MEM", kMemoRecordSize, true));
    VELMORA_REQUIRE(file.RecordCount() == static_cast<std::int64_t>(bytes.size() / kMemoRecordSize));
    MemoRecordBytes record{};
    for (std::int64_t n = 1; n <= file.RecordCount(); ++n) {
        VELMORA_REQUIRE(file.Read(n, record.data()));
        const MemoRecord memo = DecodeMemoRecord(record);
        VELMORA_REQUIRE(memo.Text.size() == kMemoTextSize);
        VELMORA_REQUIRE(EncodeMemoRecord(memo) == record);
        const int account = MemoAccountOf(memo.Owner);
        VELMORA_REQUIRE(IsAccountMemo(memo.Owner) ? account >= 1 && account <= 32768 : account == 0);
        if (IsAccountMemo(memo.Owner) && account <= INT16_MAX) VELMORA_REQUIRE(AccountMemoOwner(account) == memo.Owner);
    }
    VELMORA_REQUIRE(!file.Read(file.RecordCount() + 1, record.data()));
}

void PlanFile(const std::filesystem::path& dir, std::string_view bytes) {
    WriteFileBytes(dir / "FUZZ.PLA", bytes);
    ScratchSession s(dir);
    Bookkeeping bk = test::SampleBooks();
    bk.BookkeepingName = "FUZZ";
    VELMORA_REQUIRE(OpenPlanFile(s.session, "FUZZ"));
    int damaged = 0;
    for (int p = 1; p <= bk.AccountCount; ++p) {
        const std::size_t at = static_cast<std::size_t>(p - 1) * kPlanRecordSize;
        PlanRecordBytes stored{};
        const bool whole = at + kPlanRecordSize <= bytes.size();
        if (whole) std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + kPlanRecordSize), stored.begin());
        const bool sound = whole && !IsDamagedPlanRecord(DecodePlanRecord(stored));
        const int before = s.prompter.shown;
        const PlanRecord read = ReadPlanRecord(s.session, bk, p);
        VELMORA_REQUIRE(!IsDamagedPlanRecord(read));
        VELMORA_REQUIRE(s.prompter.shown == before + (sound ? 0 : 1));
        if (sound) {
            VELMORA_REQUIRE(EncodePlanRecord(read) == stored);
        } else {
            ++damaged;
            VELMORA_REQUIRE(EncodePlanRecord(read) == PlanRecordBytes{});
        }
        // What the reader handed back is what the disk now holds.
        const std::string disk = FileBytes(dir / "FUZZ.PLA");
        VELMORA_REQUIRE(disk.size() >= at + kPlanRecordSize);
        const PlanRecordBytes kept = EncodePlanRecord(read);
        VELMORA_REQUIRE(disk.compare(at, kPlanRecordSize, reinterpret_cast<const char*>(kept.data()), kPlanRecordSize) == 0);
    }
    VELMORA_REQUIRE(s.prompter.shown == damaged);
    s.session.Plans.Close();
}

void ClientList(const std::filesystem::path& dir, unsigned selector, std::string_view bytes) {
    WriteFileBytes(dir / "VELMORA.MAN", bytes);
    ScratchSession s(dir);
    const std::vector<ClientRecord> records = ReadClientRecords(s.session);
    VELMORA_REQUIRE(static_cast<std::int64_t>(records.size()) ==
                    ClientRecordCount(static_cast<std::int64_t>(bytes.size())));
    for (std::size_t n = 0; n < records.size(); ++n) {
        const ClientRecord& r = records[n];
        VELMORA_REQUIRE(r.ClientName.size() == 50 && r.LastUsedBook.size() == 8 && r.Address.size() == 200 &&
                        r.Comment.size() == 200);
        for (const std::string& book : r.BookNames) VELMORA_REQUIRE(book.size() == 8);
        // A record read writes back to its bytes; a last record cut short
        // reads as if padded with spaces.
        std::string stored(bytes.substr(std::min(bytes.size(), n * kClientRecordSize), kClientRecordSize));
        stored.resize(kClientRecordSize, ' ');
        const ClientRecordBytes encoded = EncodeClientRecord(r);
        VELMORA_REQUIRE(stored == std::string(encoded.begin(), encoded.end()));
    }
    // A carry forward enters the next period's books into the client's list.
    static const char* const kOld[] = {"DEMO", "demo", "A", "        "};
    const std::string oldName = kOld[selector % 4];
    VELMORA_REQUIRE(AssignToClient(s.session, oldName, "NEXT") == 0);
    const std::string after = FileBytes(dir / "VELMORA.MAN");
    VELMORA_REQUIRE(after.size() >= bytes.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (after[i] != bytes[i]) {
            if (changed == 0) changed = i / kClientRecordSize + 1;
            VELMORA_REQUIRE(i / kClientRecordSize + 1 == changed);
        }
    VELMORA_REQUIRE(s.prompter.shown == 0);
}

} // namespace
} // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::fuzz;
    const Selected input = Select(data, size);
    const auto& dir = ScratchFolder::Fresh();
    switch (input.selector % 3) {
    case 0: MemoFile(dir, input.rest); break;
    case 1: PlanFile(dir, input.rest); break;
    default: ClientList(dir, input.selector / 3, input.rest); break;
    }
    return 0;
}
