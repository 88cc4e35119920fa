#pragma once
// A bookkeeping at its limits for the benchmarks: 1,000 chart rows and
// 32,700 postings over a July-June year, made by the generator that
// velmora-cli generate --size full runs. Generated once per run in a
// temporary folder and opened as the program opens it.
#include "evaluations/journal.h"
#include "evaluations/listing.h"
#include "generator/full_books.h"
#include "generator/generate_books.h"
#include "model/posting_index.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "output/screen_listing.h"
#include "shell/open_bookkeeping.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmora::bench {

class SilentPrompter : public Prompter {
public:
    MessageAnswer Show(const Message&) override { return MessageAnswer::Ok; }
};

inline constexpr const char* kBooksName = "BENCH";

struct FullSizeBooks {
    std::filesystem::path dir;
    SilentPrompter prompter;
    StatusWindow status;
    Session session{prompter, status};
    Bookkeeping bk;
    int busiest = 0; // table position of the account with the most entries

    FullSizeBooks() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        session.ProgramDir = dir;
        const generator::GenerateRequest request{kBooksName, generator::BooksSize::Full, UiLanguage::German, 1};
        if (generator::GenerateBooks(session, request).ErrorField != 0) throw std::runtime_error("cannot write the books");
        if (OpenBookkeeping(session, bk, std::string(kBooksName) + ".VLM", {}, OpenMode::ReadOnly).ErrorField != 0)
            throw std::runtime_error("cannot open");
        busiest = FindAccount(bk, generator::full::kFirstBank);
    }
    ~FullSizeBooks() {
        CloseBookkeeping(session, bk);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

inline FullSizeBooks& Books() {
    static const std::unique_ptr<FullSizeBooks> books = std::make_unique<FullSizeBooks>();
    return *books;
}

// The journal of the whole period by date, as its window chooses it.
inline JournalSelection JournalByDate(FullSizeBooks& books) {
    JournalMarks marks;
    marks.Load(books.bk);
    JournalRequest request{JournalOrder::ByDate, "", ""};
    JournalDefaults(books.session, books.bk, request);
    return PrepareJournal(books.session, books.bk, marks, request);
}

// Every line of the listing as the grid and velmora-cli show it: what a
// listing costs until the user sees all of it. The characters made.
inline std::size_t Present(const Listing& listing, const Session& session) {
    const ScreenFormat format{session.Dates, session.Numbers};
    const GridRows rows(listing);
    std::size_t characters = 0;
    std::string line;
    for (int g = 0; g < rows.Count(); ++g) {
        line.clear();
        AppendScreenLine(line, listing, rows.At(listing, g), format);
        characters += line.size();
    }
    return characters;
}

} // namespace velmora::bench
