/*
 * Fills the planning window's captions for one language. Each text is picked from a German,
 * English and French triple in that order; texts that read the same in all three are assigned
 * directly.
 */
#include "planning/plan_window_texts.h"

#include "model/prompter.h"

namespace velmora {
namespace {

// A short alias for Pick, which keeps the table below compact.
std::string P(UiLanguage lang, const Text3& t) { return Pick(lang, t); }

} // namespace

PlanWindowTexts PlanTexts(UiLanguage l) {
    PlanWindowTexts t;
    // An ampersand marks the letter of the control's keyboard shortcut. Accented letters are
    // written as single-byte hex escapes.
    t.Caption = P(l, {": Planen Konto", ": Plan account", ": Planification compte"});
    t.AccountLabel = P(l, {"Konto-Nr.:", "Acc. no.:", "Compte:"});
    t.AccountList = P(l, {"&Kontenliste", "&Ch. of accs.", "&Plan compt."});
    t.Ok = "OK";
    t.Memo = P(l, {"&Memo", "&Memo", "&M\xE9mo"});
    t.Print = P(l, {"&Drucken", "&Print", "&Imprimer"});
    t.Help = P(l, {"Hilfe", "Help", "Aide"});
    t.AccountSheet = P(l, {"K&ontoblatt sehen/\xE4ndern", "&View/edit account sheet", "&Voir/modifier compte"});
    t.Back = P(l, {"Schliessen", "Quit", "Quitter"});
    t.LastYear = P(l, {"&Vorjahr", "&Last year", "&An pass\xE9"});
    t.Budget = "&Budget";
    t.Estimate = P(l, {"&Sch\xE4tzung", "&Forecast", "&Estimation"});
    t.TypeFrame = P(l, {"Kontotyp", "Account type:", "Type de compte:"});
    t.Fixed = P(l, {"&Fix", "F&ixed", "F&ixe"});
    t.Variable = P(l, {"V&ariabel", "V&ariable", "Va&riable"});
    t.AveragesFrame = P(l, {"Monatsdurchschnitte", "Monthly averages:", "Moyennes mensuelles:"});
    t.AmountLabel = P(l, {"Monatl. Betrag:", "Monthly amount:", "Montant mensuel:"});
    t.FromLabel = P(l, {"Von:", "From:", "Du:"});
    t.ToLabel = P(l, {"Bis:", "To:", "Au:"});
    t.InputOk = "OK";
    t.Cancel = P(l, {"Abbrechen", "Cancel", "Annuler"});
    t.Calculator = P(l, {"&Taschenrechner", "Calc&ulator", "Calc&ulatrice"});
    // The long warning is split into adjacent literals, which the compiler joins into one string
    // per language.
    t.FixWarning = P(l, {"Warnung: Dieses Konto ist vom Typ 'Fix'. Das Total von 'Bisher+Sch\xE4tzung' ist jedoch kleiner "
                         "als das Budget!",
                         "Warnung: This is a 'fixed' type account. The total of 'Actual + Forecast' is however smaller "
                         "than the budget!",
                         "Attention: C'est un compte du type fixe. Cependant, le total de 'Actuel + Estimation' est plus "
                         "petit que le budget!"});
    // The headings keep their leading spaces so that their widths line up with the month table's
    // columns. The element order of Headers, Averages and Totals follows the fields' comments in
    // the header, and the table depends on that order.
    t.Headers = {P(l, {"Monat", "Month", "Mois"}), P(l, {"    Vorjahr", "  Last year", "  An pass\xE9 "}),
                 "    Budget", P(l, {" Bish./Sch\xE4tzung", " Actual/Forecast", " Actuel/Estimation"}),
                 P(l, {"      Aktuell", "      Actual", "      Actuel"})};
    t.Averages = {P(l, {"Vorjahr:", "Last year:", "An pass\xE9:"}), "Budget:", P(l, {"Bisher:", "Actual:", "Actuel:"}),
                  P(l, {"Sch\xE4tzung:", "Forecast:", "Estimation:"}),
                  P(l, {"Bisher + Sch\xE4tzung:", "Actual + Forecast:", "Actuel + Estimation:"})};
    t.Totals = {P(l, {"Total Bisher:", "Total actual:", "Total actuel:"}),
                P(l, {"Total Sch\xE4tzung:", "Total forecast:", "Total estimation:"}),
                P(l, {"Bisher, in % v. Budget:", "Actual in % of Budget:", "Actuel en % du budget:"})};
    return t;
}

} // namespace velmora
