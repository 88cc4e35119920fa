/*
 * Reads velmora-cli's command line into Options and applies those options to a Session.
 * ParseOptions walks the arguments once: a global value option fills its field wherever it stands,
 * the first plain word becomes the command, and after the command the command's own options and
 * its positional words collect in Arguments. ConfigureSession then sets the directories, removes
 * stale files, and layers the language, the win.ini profile's date and number settings, and
 * finally --date-format, --decimal and --thousands on top. It therefore needs ParseOptions to have
 * run first, and each explicit option wins over the profile.
 */
#include "shell/stale_files.h"
#include "cli/cli.h"
#include "model/settings_files.h"
#include "platform/directories.h"

#include <cctype>
#include <map>

namespace velmora::cli {
namespace {

// Options that take a value, and where the value goes.
std::map<std::string, std::string Options::*> ValueOptions() {
    // Pointers to members let ParseOptions store any value option with a single assignment.
    return {{"--dir", &Options::Dir},           {"--lang", &Options::Lang},
            {"--date-format", &Options::DateFormat}, {"--decimal", &Options::Decimal},
            {"--thousands", &Options::Thousands}, {"--password-file", &Options::PasswordFile}};
}

// The separator of a short date pattern: its first character that is not
// a letter ("dd.MM.yy" -> ".").
std::string SeparatorOf(const std::string& pattern) {
    // For example, "yyyy-MM-dd" gives "-"; a pattern made only of letters gives "".
    for (char c : pattern)
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::string(1, c);
    return "";
}

} // namespace

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    const auto valueOptions = ValueOptions();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Global value options are checked first, so --dir and the like are taken before or after
        // the command.
        if (auto it = valueOptions.find(a); it != valueOptions.end()) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            options.*(it->second) = args[++i];
        } else if (a == "--json") {
            options.Json = true;
        } else if (!options.Command.empty() && CommandOptions().count(a)) {
            // Read by the command itself.
            options.Arguments.push_back(a);
            // A command option is copied into Arguments, together with its value when
            // CommandOptions marks it as taking one. Before the command is named, the same word
            // falls through to the unknown-option error.
            if (CommandOptions().at(a)) {
                if (i + 1 >= args.size()) {
                    error = a + " needs a value";
                    return false;
                }
                options.Arguments.push_back(args[++i]);
            }
        } else if (a.rfind("--", 0) == 0) {
            // Only words starting with "--" are rejected here; "-" or "-x" becomes the command or
            // a positional argument.
            error = "unknown option " + a;
            return false;
        } else if (options.Command.empty()) {
            // For example, "check --dir D BOOKS" gives the command check, Dir D and Arguments
            // {BOOKS}.
            options.Command = a;
        } else {
            options.Arguments.push_back(a);
        }
    }
    if (options.Command.empty()) {
        error = "no command given";
        return false;
    }
    return true;
}

bool ConfigureSession(const Options& options, Session& session, std::string& error) {
    session.ProgramDir = options.Dir.empty() ? ProgramDirFromEnvironment() : std::filesystem::path(options.Dir);
    session.ConfigDir = ConfigDirFromEnvironment();
    session.TempDir = TempDirFromEnvironment();
    // Runs before --lang and the other values are checked, so stale files are removed even when
    // configuration then fails.
    RemoveStaleFiles(session);
    if (!options.Lang.empty()) {
        static const std::map<std::string, UiLanguage> langs{
            {"de", UiLanguage::German}, {"en", UiLanguage::English}, {"fr", UiLanguage::French}};
        auto it = langs.find(options.Lang);
        if (it == langs.end()) {
            error = "--lang takes de, en or fr";
            return false;
        }
        session.Language = it->second;
    }
    ProfileStore profile(session.ConfigDir / "win.ini");
    // The profile is read after --lang is applied, because both readers take the session's
    // language.
    session.Dates = ReadDateSettingsFrom(profile, session.Dates, session.Language);
    session.Numbers = ReadNumberSettingsFrom(profile, session.Language);
    if (!options.DateFormat.empty()) {
        DateSettings d = ReadDateSettings(SeparatorOf(options.DateFormat), options.DateFormat, session.Dates);
        // A pattern with no non-letter character has no separator and is refused.
        if (d.DateSeparator.empty()) {
            error = "--date-format needs a separator, such as dd.MM.yy";
            return false;
        }
        session.Dates = d;
    }
    // Each of the two is either empty, keeping the profile's value, or exactly one character,
    // which replaces that value; "--decimal ,," is refused.
    for (auto [text, target] : {std::pair{&options.Decimal, &session.Numbers.Decimal},
                                std::pair{&options.Thousands, &session.Numbers.Thousands}}) {
        if (text->empty()) continue;
        if (text->size() != 1) {
            error = "--decimal and --thousands take one character";
            return false;
        }
        *target = (*text)[0];
    }
    return true;
}

} // namespace velmora::cli
