#pragma once
// Where chart templates are found: those that come with the program, one
// file per template and language ("trade.en.txt"), and the user's own in
// his template folder (any "*.txt", offered in every language).
#include "model/ui_language.h"
#include "shell/chart_template.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct TemplateFolders {
    std::vector<std::filesystem::path> Program; // searched in this order
    std::filesystem::path User;
};
TemplateFolders TemplateFoldersFromEnvironment();

struct TemplateChoice {
    std::filesystem::path File;
    std::string Title; // Windows-1252; the file name when the file names none
    bool Own = false;  // from the user's folder
};

// The program's templates of the language, then the user's own, each
// sorted by title. A program template found in two folders is offered once.
std::vector<TemplateChoice> AvailableTemplates(const TemplateFolders& folders, UiLanguage lang);

// A template named as the command line names it: a path to a file, or the
// name of a template ("trade" finds "trade.en.txt" under English), the
// user's folder first. Nothing when none is found.
std::optional<std::filesystem::path> FindTemplate(const TemplateFolders& folders, const std::string& nameOrFile,
                                                  UiLanguage lang);

// Reads and parses a template file; a file that cannot be read is a
// problem of line 0.
std::optional<ChartTemplate> ReadChartTemplateFile(const std::filesystem::path& file, TemplateProblem& problem);

// The two-letter code the program's template files carry: "de", "en", "fr".
const char* TemplateLanguageCode(UiLanguage lang);

} // namespace velmora
