#include "shell/stale_files.h"
#include "model/text_helpers.h"
#include "platform/claim_file.h"
#include "shell/open_bookkeeping.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <sys/stat.h>

namespace velmora {
namespace {

constexpr std::size_t kTempSuffix = 6; // what mkstemp puts in place of XXXXXX

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The files we rewrite whole: only their temporary files are ours.
bool RewrittenByUs(std::string name) {
    for (const char* ours : {".VLM", ".TRA", ".MEM", ".PLA", ".PLT", ".NAM", ".MAN", ".INI", ".COMMIT", ".LEDGER"})
        if (EndsWith(name, ours)) return true;
    // A repair's copy: NAME.TRA.bak, NAME.TRA.bak2, ...
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    return EndsWith(name, ".TRA.BAK");
}

// ".LASTSYS.NAM.x7Qa2z": a dot, the file it stood for, a dot, six characters.
bool IsTempOfOurs(const std::string& name) {
    if (name.size() < kTempSuffix + 3 || name[0] != '.' || name[name.size() - kTempSuffix - 1] != '.') return false;
    const std::string suffix = name.substr(name.size() - kTempSuffix);
    if (!std::all_of(suffix.begin(), suffix.end(), [](unsigned char c) { return std::isalnum(c); })) return false;
    return RewrittenByUs(Capitals1252(name.substr(1, name.size() - kTempSuffix - 2)));
}

bool OlderThan(const std::filesystem::path& file, std::chrono::seconds age) {
    struct stat st{};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto changed = std::chrono::system_clock::from_time_t(st.st_mtime);
    return std::chrono::system_clock::now() - changed > age;
}

// NAME of a maker's folder ".NAME.making"; empty for anything else.
std::string MakerOf(const std::string& folder) {
    if (folder.size() <= 8 || folder[0] != '.' || !EndsWith(folder, ".making")) return {};
    const std::string name = folder.substr(1, folder.size() - 8);
    return IsBookName(name) ? name : std::string();
}

// Taken, the claim is nobody's: its maker's folder goes, and the claim
// file with the claim.
void RemoveUnclaimed(const std::filesystem::path& folder, const std::string& name) {
    ClaimFile claim;
    if (claim.Take(folder / (name + ".VLM.claim")) != ClaimFile::Outcome::Claimed) return;
    std::error_code ec;
    std::filesystem::remove_all(folder / ("." + name + ".making"), ec);
}

} // namespace

void RemoveStaleFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        const bool isFolder = entry.is_directory(ec) && !entry.is_symlink(ec);
        if (const std::string name = isFolder ? MakerOf(file) : std::string(); !name.empty()) {
            RemoveUnclaimed(folder, name);
        } else if (!isFolder && IsTempOfOurs(file) && OlderThan(entry.path(), kStaleAfter)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

void RemoveStaleFiles(const Session& session) {
    RemoveStaleFiles(session.ProgramDir);
    if (session.ConfigDir != session.ProgramDir) RemoveStaleFiles(session.ConfigDir);
}

} // namespace velmora
