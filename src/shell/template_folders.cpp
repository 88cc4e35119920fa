/*
 * Lists and finds chart template files in the program's template folders and in the user's
 * template folder. Program files must end in ".<lang>.txt" for the current language. A file name
 * found in more than one program folder is offered only once, from the first folder in the search
 * order. The user's files include any ".txt" and are listed after the program's, and each group is
 * sorted by title on its own. FindTemplate takes either a path or a bare name and searches the
 * user's folder before the program folders. ReadChartTemplateFile reads a file with a size limit
 * and hands the bytes to the template parser.
 */
#include "shell/template_folders.h"

#include "platform/directories.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace velmora {
namespace {

// A template of a full chart takes some 50 kB; a file far beyond that is
// not a chart template.
constexpr std::size_t kTemplateMaxBytes = 2 * 1024 * 1024;

// The comparison is byte for byte and so case-sensitive: "trade.EN.TXT" does not match ".en.txt".
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The title the first line gives, read without parsing the rest.
std::string TitleOfFile(const std::filesystem::path& file) {
    // Any read or parse failure, or an empty title, falls back to the file name, so every choice
    // has some title to show.
    TemplateProblem problem;
    std::optional<ChartTemplate> tpl = ReadChartTemplateFile(file, problem);
    if (tpl && !tpl->Title.empty()) return tpl->Title;
    return file.filename().string();
}

std::vector<std::filesystem::path> FilesEndingWith(const std::filesystem::path& dir, const std::string& end) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // An unreadable folder, or an error partway through, ends the listing with what was gathered
    // so far; no error is reported.
    for (std::filesystem::directory_iterator it(dir, ec), last; !ec && it != last; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EndsWith(name, end) && it->is_regular_file(ec)) files.push_back(it->path());
    }
    return files;
}

// Only the entries from index `from` onward are sorted, so the program templates placed before
// them keep their order. Titles are compared bytewise, and entries with equal titles have no fixed
// order.
void SortByTitle(std::vector<TemplateChoice>& choices, std::size_t from) {
    std::sort(choices.begin() + static_cast<std::ptrdiff_t>(from), choices.end(),
              [](const TemplateChoice& a, const TemplateChoice& b) { return a.Title < b.Title; });
}

} // namespace

const char* TemplateLanguageCode(UiLanguage lang) {
    switch (lang) {
    case UiLanguage::English: return "en";
    case UiLanguage::French: return "fr";
    // Any language other than English or French uses the German files.
    default: return "de";
    }
}

TemplateFolders TemplateFoldersFromEnvironment() { return {ProgramTemplateDirs(), UserTemplateDirFromEnvironment()}; }

std::optional<ChartTemplate> ReadChartTemplateFile(const std::filesystem::path& file, TemplateProblem& problem) {
    std::string bytes, error;
    if (!ReadRegularFile(file, kTemplateMaxBytes, bytes, error)) {
        problem = {0, error, true};
        return std::nullopt;
    }
    return ParseChartTemplate(bytes, problem);
}

std::vector<TemplateChoice> AvailableTemplates(const TemplateFolders& folders, UiLanguage lang) {
    std::vector<TemplateChoice> choices;
    std::set<std::string> seen;
    const std::string suffix = std::string(".") + TemplateLanguageCode(lang) + ".txt";
    for (const std::filesystem::path& dir : folders.Program)
        for (const std::filesystem::path& file : FilesEndingWith(dir, suffix))
            if (seen.insert(file.filename().string()).second) choices.push_back({file, TitleOfFile(file), false});
    SortByTitle(choices, 0);
    const std::size_t own = choices.size();
    // User templates are not filtered by language or deduplicated, so "trade.en.txt" and
    // "trade.fr.txt" both appear in every language.
    for (const std::filesystem::path& file : FilesEndingWith(folders.User, ".txt"))
        choices.push_back({file, TitleOfFile(file), true});
    SortByTitle(choices, own);
    return choices;
}

std::optional<std::filesystem::path> FindTemplate(const TemplateFolders& folders, const std::string& nameOrFile,
                                                  UiLanguage lang) {
    std::error_code ec;
    // A text containing '/', or naming an existing regular file relative to the working directory,
    // is treated as a path. It is returned only if it is a regular file, and no folder search is
    // made.
    if (nameOrFile.find('/') != std::string::npos || std::filesystem::is_regular_file(nameOrFile, ec))
        return std::filesystem::is_regular_file(nameOrFile, ec) ? std::optional<std::filesystem::path>(nameOrFile)
                                                                 : std::nullopt;
    // A name is a file name, never a path: no folder can be left through it.
    if (nameOrFile.empty() || nameOrFile == "." || nameOrFile == "..") return std::nullopt;
    // For "trade" under English the search order is User/trade.en.txt, then User/trade.txt, then
    // trade.en.txt in each program folder in turn. The plain ".txt" form is looked for only in the
    // user's folder.
    const std::string own = nameOrFile + "." + TemplateLanguageCode(lang) + ".txt";
    for (const std::string& name : {own, nameOrFile + ".txt"})
        if (std::filesystem::is_regular_file(folders.User / name, ec)) return folders.User / name;
    for (const std::filesystem::path& dir : folders.Program)
        if (std::filesystem::is_regular_file(dir / own, ec)) return dir / own;
    return std::nullopt;
}

} // namespace velmora
