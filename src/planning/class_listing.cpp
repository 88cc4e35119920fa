/*
 * Routes a class-listing choice to the matching evaluation. PrepareClassListing calls that
 * evaluation's prepare step with the fields it uses and wraps an accepted selection in a variant.
 * BuildClassListing dispatches on the variant's alternative to build the listing. Only the balance
 * sheet and totals-and-balances alternatives return line counts for the printouts.
 */
#include "planning/class_listing.h"

namespace velmora {
namespace {

template <typename Selection>
std::optional<ClassListingSelection> Accepted(Selection selection) {
    // A nonzero ErrorField means the prepare step refused the choice, and its messages have
    // already been shown.
    if (selection.ErrorField != 0) return std::nullopt;
    return ClassListingSelection{std::move(selection)};
}

} // namespace

std::optional<ClassListingSelection> PrepareClassListing(Session& session, const Bookkeeping& bk,
                                                         const ClassListingChoice& c) {
    switch (c.Kind) {
    case Evaluation::SumsBalances:
        return Accepted(PrepareSumsBalances(session, bk, {c.Month, c.DetailLevel, c.SummarizeDebtorsCreditors}));
    case Evaluation::MonthlyFigures: return Accepted(PrepareMonthlyFigures(session, bk, {c.Month, c.DetailLevel}));
    case Evaluation::YearOverview:
        return Accepted(PrepareYearOverview(session, bk, {c.DetailLevel, c.PlanFileReadOnly}));
    case Evaluation::MonthOverview:
        return Accepted(PrepareMonthOverview(session, bk, {c.Month, c.DetailLevel, c.PlanFileReadOnly}));
    // BalanceSheet and any other kind not listed above take this branch.
    default:
        return Accepted(PrepareBalanceSheet(session, bk, {c.KeyDateInput, c.DetailLevel, c.SummarizeDebtorsCreditors}));
    }
}

BuiltClassListing BuildClassListing(Session& session, Bookkeeping& bk, const ClassListingSelection& selection) {
    if (const auto* balance = std::get_if<BalanceSelection>(&selection.Of)) {
        BalanceSheet sheet = BuildBalanceSheet(session, bk, *balance);
        // The counts are copied before the listing is moved into the result.
        const ClassLineCounts counts = sheet.LineCounts;
        return {std::move(sheet), counts};
    }
    if (const auto* sums = std::get_if<SumsSelection>(&selection.Of)) {
        SumsBalances listing = BuildSumsBalances(session, bk, *sums);
        const ClassLineCounts counts = listing.LineCounts;
        return {std::move(listing), counts};
    }
    if (const auto* year = std::get_if<YearOverviewSelection>(&selection.Of))
        return {BuildYearOverview(session, bk, *year), std::nullopt};
    if (const auto* month = std::get_if<MonthOverviewSelection>(&selection.Of))
        return {BuildMonthOverview(session, bk, *month), std::nullopt};
    // The four alternatives above have been ruled out, so the remaining one is the monthly
    // figures.
    return {BuildMonthlyFigures(session, bk, std::get<MonthlySelection>(selection.Of)), std::nullopt};
}

} // namespace velmora
