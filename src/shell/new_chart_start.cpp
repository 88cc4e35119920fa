/*
 * Offers and applies the sources of a new chart: templates and other bookkeepings. A template file
 * is read, and any problem is reported with its line; another bookkeeping is loaded through a
 * session of its own, refused if protected by a password, and turned into a template. Either way
 * TypeIn applies the template through a temporary session whose prompter heads each message with
 * the source's name and current line, moving the open bookkeeping's lock and files in and back.
 */
#include "shell/new_chart_start.h"

#include "model/session_settings.h"
#include "model/text_helpers.h"
#include "model/structure_file.h"
#include "shell/bookkeeping_list.h"

namespace velmora {
namespace {

constexpr Text3 kTemplateUnusable{"Die Vorlage %1 kann nicht verwendet werden:\n%2",
                                  "The template %1 cannot be used:\n%2",
                                  "Le mod\xE8le %1 ne peut pas \xEAtre utilis\xE9:\n%2"};
constexpr Text3 kTemplateLine{"Vorlage %1, Zeile %2:\n", "Template %1, line %2:\n", "Mod\xE8le %1, ligne %2:\n"};
constexpr Text3 kLineWord{"Zeile %1: ", "Line %1: ", "Ligne %1: "};
constexpr Text3 kProtected{
    "Die Buchhaltung %1 ist mit einem Passwort gesch\xFCtzt. \xD6" "ffnen Sie sie und legen Sie die neue Buchhaltung "
    "von dort aus mit ihrem Kontenplan an (Datei - Neu).",
    "The accounting system %1 is protected by a password. Open it and create the new one from there with its chart "
    "of accounts (File - New).",
    "La comptabilit\xE9 %1 est prot\xE9g\xE9" "e par un mot de passe. Ouvrez-la et cr\xE9" "ez la nouvelle \xE0 partir "
    "d'elle avec son plan comptable (Fichier - Nouveau)."};

// The checks' messages while a template is typed in, headed by the
// template's name and the line they refuse.
class TemplateLinePrompter : public Prompter {
public:
    // Wraps the real prompter; messages still reach the user through it.
    TemplateLinePrompter(Prompter& shown, UiLanguage lang, std::string file)
        : shown_(shown), lang_(lang), file_(std::move(file)) {}
    // Called back by ApplyChartTemplate as it moves from line to line.
    void At(int line) { line_ = line; }
    MessageAnswer Show(const Message& message) override {
        // Before any line is reported, messages pass unchanged.
        if (line_ == 0) return shown_.Show(message);
        Message headed = message;
        headed.text = FilledIn(Pick(lang_, kTemplateLine), {file_, std::to_string(line_)}) + message.text;
        return shown_.Show(headed);
    }

private:
    Prompter& shown_;
    UiLanguage lang_;
    std::string file_;
    int line_ = 0;
};

// The template typed in through a session that heads the messages; the
// open bookkeeping's lock and files go with it and come back.
TemplateApplied TypeIn(Session& session, Bookkeeping& bk, const ChartTemplate& tpl, const std::string& name) {
    // Must outlive the typing session, which shows through it.
    TemplateLinePrompter prompter(session.prompter, session.Language, name);
    Session typing(prompter, session.status);
    TakeSettings(session, typing);
    // Moved rather than shared, and moved back right after applying, so the open bookkeeping ends
    // up holding them again.
    typing.StructureLock = std::move(session.StructureLock);
    typing.Transactions = std::move(session.Transactions);
    typing.Plans = std::move(session.Plans);
    const TemplateApplied applied = ApplyChartTemplate(typing, bk, tpl, [&prompter](int line) { prompter.At(line); });
    session.StructureLock = std::move(typing.StructureLock);
    session.Transactions = std::move(typing.Transactions);
    session.Plans = std::move(typing.Plans);
    return applied;
}

} // namespace

NewChartChoices NewChartChoicesFor(const Session& session, const Bookkeeping& bk, const TemplateFolders& folders) {
    NewChartChoices choices;
    choices.Templates = AvailableTemplates(folders, session.Language);
    // The open bookkeeping's own structure file is left out, so a chart cannot be taken from
    // itself.
    const std::string own = BookkeepingFile(session, bk.BookkeepingName, ".VLM").filename().string();
    for (std::string& file : ListBookkeepings(session.ProgramDir))
        if (file != own) choices.Bookkeepings.push_back(std::move(file));
    return choices;
}

TemplateApplied StartChartFromTemplate(Session& session, Bookkeeping& bk, const std::filesystem::path& file) {
    TemplateProblem problem;
    const std::optional<ChartTemplate> tpl = ReadChartTemplateFile(file, problem);
    const std::string name = file.filename().string();
    if (!tpl) {
        const std::string where = problem.Line > 0 ? FilledIn(session.Text(kLineWord), {std::to_string(problem.Line)}) : "";
        session.prompter.Show({FilledIn(session.Text(kTemplateUnusable), {name, where + problem.What}),
                               session.Text(kErrorTitle), MessageIcon::Exclamation, MessageButtons::Ok});
        // An empty result: nothing was applied.
        return {};
    }
    return TypeIn(session, bk, *tpl, name);
}

TemplateApplied StartChartFromBookkeeping(Session& session, Bookkeeping& bk, const std::string& fileName) {
    // The other bookkeeping is read through a session of its own, so that
    // the open one keeps its lock and files.
    Session reading(session.prompter, session.status);
    TakeSettings(session, reading);
    Bookkeeping other;
    // "OLD.VLM" gives "OLD"; a name without a period stays whole, as rfind then gives npos.
    const std::string name = fileName.substr(0, fileName.rfind('.'));
    const OpenedStructure opened = LoadStructure(reading, other, name);
    // The password is checked only on a structure that loaded without error.
    if (opened.ErrorField == 0 && opened.HasPassword) {
        session.prompter.Show({FilledIn(session.Text(kProtected), {name}), session.Text(kErrorTitle),
                               MessageIcon::Exclamation, MessageButtons::Ok});
        return {};
    }
    // Other load failures return nothing, with no further message here.
    if (opened.ErrorField != 0) return {};
    // Messages are headed with the file name including its extension, while the template is made
    // under the bare name.
    return TypeIn(session, bk, TemplateOfBookkeeping(other, name), fileName);
}

} // namespace velmora
