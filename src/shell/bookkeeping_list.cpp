#include "shell/bookkeeping_list.h"
#include "shell/transaction_repair.h"
#include "model/settings_files.h"
#include "model/text_helpers.h"

#include <algorithm>

namespace velmora {
namespace {

// The user was told, when the change could not be completed, that the
// next opening would complete it: this says that it has.

// A base name of one to eight characters without path characters: anything
// else cannot have been made by the program and is not offered.
bool IsBookkeepingFile(const std::string& file) {
    if (file.size() < 5 || file.size() > 12 || LocaleCapitals(file.substr(file.size() - 4)) != ".VLM") return false;
    const std::string base = file.substr(0, file.size() - 4);
    return base.find_first_of("\"/\\[]|<>+=;,. :") == std::string::npos;
}

} // namespace

std::vector<std::string> ListBookkeepings(const std::filesystem::path& programDir) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(programDir, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && IsBookkeepingFile(name)) files.push_back(std::move(name));
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = LocaleCapitals(a), ub = LocaleCapitals(b);
        return ua != ub ? ua < ub : a < b;
    });
    return files;
}

int PreselectedEntry(const std::vector<std::string>& entries, const std::string& lastFileName) {
    auto it = std::find(entries.begin(), entries.end(), lastFileName);
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

OpenOutcome OpenFromList(Session& session, Bookkeeping& bk, const std::string& fileName,
                         const PasswordEntry& askPassword) {
    WriteLastFile(session.ProgramDir, fileName);
    OpenOutcome outcome = OpenBookkeeping(session, bk, fileName, askPassword);
    if (outcome.ErrorField == 0 && outcome.Recovered == Recovery::RolledForward)
        ShowNotice(session.prompter, session.Language, kInterruptedChangeCompleted);
    if (outcome.ErrorField == 0) OfferRepair(session, bk);
    return outcome;
}

} // namespace velmora
