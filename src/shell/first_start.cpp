/*
 * Decides whether the program is starting for the first time and, if so, offers to create the demo
 * bookkeeping. IsFirstStart needs a readable program directory that holds no settings file,
 * whatever the case of its name, and an empty bookkeeping list. OfferDemoBookkeeping asks through
 * the session's prompter and runs the caller's creation function only on yes. Unless the demo was
 * created, it writes the language setting, so the first-start test fails from then on.
 */
#include "shell/first_start.h"
#include "shell/bookkeeping_list.h"
#include "shell/startup.h"

#include <cctype>

namespace velmora {
namespace {

// The question in German, English and French; session.Text picks the one for the session's
// language.
constexpr Text3 kOfferDemo{
    "Willkommen bei Velmora!\n\nSoll eine Demobuchhaltung (DEMO) einer kleinen Firma angelegt werden, an der Sie "
    "das Programm ausprobieren k\xF6nnen?\n\nMit \"Nein\" beginnen Sie mit einer leeren Liste.",
    "Welcome to Velmora!\n\nShall a demo bookkeeping (DEMO) of a small business be created, for you to try the "
    "program on?\n\nWith \"No\" you start with an empty list.",
    "Bienvenue dans Velmora!\n\nVoulez-vous cr\xE9" "er une comptabilit\xE9 de d\xE9monstration (DEMO) d'une petite "
    "entreprise, pour essayer le programme?\n\nAvec \"Non\" vous commencez avec une liste vide."};

} // namespace

bool IsFirstStart(const std::filesystem::path& programDir) {
    std::error_code ec;
    // The error_code overload does not throw: on a directory that cannot be read, the loop runs no
    // times and ec stays set for the return below.
    for (const auto& entry : std::filesystem::directory_iterator(programDir, ec)) {
        std::string name = entry.path().filename().string();
        // Upper-casing each name makes "velmora.ini" or "Velmora.Ini" count as the settings file
        // too.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (name == "VELMORA.INI") return false;
    }
    // An unreadable directory gives false, so a failed listing is never taken for a first start.
    return !ec && ListBookkeepings(programDir).empty();
}

FirstStartChoice OfferDemoBookkeeping(Session& session, const std::function<bool(Session&)>& createDemo) {
    const MessageAnswer answer = session.prompter.Show(
        {session.Text(kOfferDemo), session.Text(kQuestionTitle), MessageIcon::Question, MessageButtons::YesNo});
    // A created demo returns without storing the language; the new bookkeeping in the folder
    // already ends the first-start condition.
    if (answer == MessageAnswer::Yes && createDemo(session)) return FirstStartChoice::Demo;
    // Not asked again: the settings file marks that the program has started.
    StoreLanguage(session.ProgramDir, session.Language);
    // Yes with a failed creation gives DemoFailed, and the language is stored here as well, so the
    // offer is not repeated.
    return answer == MessageAnswer::Yes ? FirstStartChoice::DemoFailed : FirstStartChoice::EmptyList;
}

} // namespace velmora
