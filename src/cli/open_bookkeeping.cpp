#include "cli/cli.h"
#include "model/structure_file.h"

#include <algorithm>

namespace velmora::cli {
namespace {

constexpr Text3 kNotFound{"Buchhaltung nicht gefunden:", "Bookkeeping not found:", "Comptabilit\xE9 introuvable:"};
constexpr Text3 kProtected{"Diese Buchhaltung ist mit einem Passwort gesch\xFCtzt.",
                           "This bookkeeping is protected by a password.",
                           "Cette comptabilit\xE9 est prot\xE9g\xE9" "e par un mot de passe."};
constexpr Text3 kBadName{"Unzul\xE4ssiger Name einer Buchhaltung:", "Not a bookkeeping name:",
                         "Nom de comptabilit\xE9 ill\xE9gal:"};

// A bookkeeping is named by its base name (the ".VLM" may be given); a name
// that could point outside the program directory is refused.
bool BaseName(std::string name, std::string& base) {
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
        if (ext == ".VLM") name.resize(name.size() - 4);
    }
    if (name.empty() || name.size() > 8) return false;
    if (name.find_first_of("/\\.\"*?:") != std::string::npos) return false;
    base = name;
    return true;
}

} // namespace

int OpenNamedBookkeeping(const Options& options, Session& session, Bookkeeping& bk) {
    std::string name;
    if (!BaseName(options.Arguments[0], name)) {
        ShowError(session.prompter, session.Language, session.Text(kBadName) + " " + options.Arguments[0]);
        return kRefused;
    }
    OpenedStructure opened = LoadStructure(session, bk, name);
    if (opened.Status == StructureStatus::Missing) {
        ShowError(session.prompter, session.Language,
                  session.Text(kNotFound) + " " + (session.ProgramDir / (name + ".VLM")).string());
        return kFileProblem;
    }
    if (opened.ErrorField != 0) return kFileProblem;
    if (opened.HasPassword) {
        ShowError(session.prompter, session.Language, kProtected);
        return kRefused;
    }
    return kOk;
}

} // namespace velmora::cli
