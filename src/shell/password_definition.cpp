/*
 * Collects a new password over two presses of OK. The first accepted entry is kept in first_, and
 * second_ switches Prompt() to the re-entry text. The second entry is compared with it, and
 * whether or not they match, second_ goes back to false, so a mismatch starts again at the first
 * prompt. An entry with characters that are not allowed changes no state.
 */
#include "shell/password_definition.h"
#include "model/password.h"

namespace velmora {
namespace {

constexpr Text3 kFirstPrompt{"Bitte geben Sie Ihr Passwort ein: (Nur Buchstaben und Zahlen. Keine Umlaute.)",
                             "Please enter your password (letters and numbers only, please):",
                             "S'il vous pla\xEEt, entrez votre mot de passe (seulement des lettres et des chiffres):"};
constexpr Text3 kSecondPrompt{"Bitte geben Sie Ihr Passwort nochmals ein:", "Please re-enter your password:",
                              "S'il vous pla\xEEt, re-entrez votre mot de passe:"};
constexpr Text3 kLettersAndDigits{"Bitte nur Buchstaben und Zahlen!\nBitte keine Umlaute !",
                                  "Please use letters and numbers only!\n",
                                  "Seulement des lettres et des chiffres, s\x92il vous pla\xEEt!\n"};
// French keeps the English title here, as it always has.
constexpr Text3 kLettersTitle{"Fehler!", "Error!", "Error!"};
constexpr Text3 kMismatch{"Die beiden Passw\xF6rter stimmen nicht \xFC" "berein. Bitte das Passwort nochmals eingeben.",
                          "The two entries do not match. Please re-enter your password.",
                          "Les deux entr\xE9" "es ne sont pas identiques. S'il vous pla\xEEt, entrez votre mot de passe "
                          "de nouveau."};

} // namespace

std::string PasswordDefinition::Prompt() const { return Pick(lang_, second_ ? kSecondPrompt : kFirstPrompt); }

PasswordDefinition::Step PasswordDefinition::Enter(Prompter& prompter, const std::string& typed) {
    // A refused entry leaves first_ and second_ as they were, so the same prompt comes back.
    if (!IsAllowedPassword(typed)) {
        prompter.Show({Pick(lang_, kLettersAndDigits), Pick(lang_, kLettersTitle), MessageIcon::Exclamation,
                       MessageButtons::Ok});
        return {};
    }
    if (!second_) {
        first_ = typed;
        second_ = true;
        return {};
    }
    // Cleared before the comparison, so that either outcome leaves the object ready for a fresh
    // first entry.
    second_ = false;
    if (!SamePassword(typed, first_)) {
        ShowError(prompter, lang_, kMismatch);
        return {};
    }
    // The only path that sets Finished; every other return gives the default Step with an empty
    // Password.
    return {true, typed};
}

} // namespace velmora
