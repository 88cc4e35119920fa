/*
 * Turns the status a listing builder reports into what the user sees. Three statuses get a notice
 * in the session's language, and a failed posting read goes to the posting store's own report.
 * Disagreeing results get a titled message box with an exclamation icon and an OK button. Ready
 * shows nothing, so a caller can pass any status straight through.
 */
#include "evaluations/listing_status.h"
#include "evaluations/balance_walk.h"
#include "posting/posting_store.h"

namespace velmora {
namespace {

// Each message holds a German, an English and a French text; the session language picks one.
constexpr Text3 kNoPostings{"Das Konto enth\xE4lt keine Buchungen!", "The account does not contain any transactions!",
                            "Le compte ne contient pas de transactions!"};
constexpr Text3 kTooLarge{"Darstellung zu gross! K\xFCrzeren Zeitabschnitt w\xE4hlen!",
                          "Account sheet too large for complete displaying! Select a shorter time period!",
                          "La feuille est trop large pour \xEAtre montr\xE9" "e en totalit\xE9! Choisissez une "
                          "p\xE9riode plus courte!"};
constexpr Text3 kResultsDisagree{
    "Fehler in Buchhaltung! Bilanz und Erfolgsrechnung ergeben nicht denselben Gewinn/Verlust.",
    "Error in accounting system! The profit/loss values of the balance sheet and the income statement are not "
    "identical!",
    "Erreur dans la comptabilit\xE9! Le r\xE9sultat du bilan est diff\xE9rent de celui du compte de r\xE9sultat!"};
constexpr Text3 kResultsDisagreeTitle{"Fehler", "Error", "Erreur"};

} // namespace

void TellListingStatus(Session& session, ListingStatus status) {
    switch (status) {
    case ListingStatus::Ready: break;
    case ListingStatus::NoPostings: ShowNotice(session.prompter, session.Language, kNoPostings); break;
    case ListingStatus::NoPostingsInRange: ShowNotice(session.prompter, session.Language, kNoPostingsInPeriod); break;
    case ListingStatus::TooLarge: ShowNotice(session.prompter, session.Language, kTooLarge); break;
    // No text of its own here: the posting store's report says what failed.
    case ListingStatus::ReadFailed: ReportTransactionReadFailure(session); break;
    case ListingStatus::ResultsDisagree:
        // The only case that needs a title and an icon, so it goes to the prompter directly
        // instead of through ShowNotice.
        session.prompter.Show({session.Text(kResultsDisagree), session.Text(kResultsDisagreeTitle),
                               MessageIcon::Exclamation, MessageButtons::Ok});
        break;
    }
}

} // namespace velmora
