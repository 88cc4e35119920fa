#pragma once
// Generated bookkeepings: the full-size books the benchmarks and the
// comparison with other tools measure (with the same postings as a ledger
// journal beside them), and the demo a new user is offered. Both are
// written through the program's own chart, posting and file routines, so
// they hold exactly what the program would have written, and the same
// seed gives the same bytes.
#include "model/session.h"
#include "model/ui_language.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora::generator {

enum class BooksSize { Demo, Full };

struct GenerateRequest {
    std::string Name;            // a bookkeeping name; no file of it may exist yet
    BooksSize Size = BooksSize::Demo;
    UiLanguage Language = UiLanguage::German; // of the account names and posting texts
    std::uint64_t Seed = 1;
};

struct GenerateOutcome {
    int ErrorField = 0;               // 0 done; 1 refused, 2 its files could not be made; the user has been told
    std::int32_t TransactionCount = 0; // records written
    std::int32_t DeletedCount = 0;     // of which deleted again
    std::filesystem::path LedgerFile;  // the full size's journal; empty for the demo
};

// Creates the bookkeeping in the session's program directory. On failure
// nothing of it is left behind.
GenerateOutcome GenerateBooks(Session& session, const GenerateRequest& request);

// The demo bookkeeping DEMO in the session's language, as the first start
// offers it; false after the user was told why not.
bool CreateDemoBookkeeping(Session& session);

} // namespace velmora::generator
