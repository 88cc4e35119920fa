// The chart of the full-size books: every class with groups on levels 1
// to 3, a debtor and a creditor block, a capital and an interim account,
// and exactly 1,000 rows.
#include "generator/full_books.h"
#include "generator/tax_texts.h"

#include <cstdio>

namespace velmora::generator {
namespace {

using namespace full;

// Row names in the three languages, picked with Pick; the numbered ones get a serial appended by
// Numbered.
constexpr Text3 kAssets{"Aktiven", "Assets", "Actifs"};
constexpr Text3 kCurrentAssets{"Umlaufverm\xF6gen", "Current assets", "Actifs circulants"};
constexpr Text3 kLiquid{"Fl\xFCssige Mittel", "Cash and banks", "Liquidit\xE9s"};
constexpr Text3 kCashText{"Kasse", "Cash", "Caisse"};
constexpr Text3 kBank{"Bank", "Bank", "Banque"};
constexpr Text3 kInterimName{"Sammelkonto", "Interim account", "Compte d'attente"};
constexpr Text3 kReceivables{"Forderungen", "Receivables", "Cr\xE9" "ances"};
constexpr Text3 kDebtorText{"Kunde", "Customer", "Client"};
constexpr Text3 kInputTaxName{"Vorsteuer", "Input VAT", "TVA d\xE9" "ductible"};
constexpr Text3 kInventories{"Vorr\xE4te", "Inventories", "Stocks"};
constexpr Text3 kStock{"Warenlager", "Stock", "Stock"};
constexpr Text3 kFixedAssetsName{"Anlageverm\xF6gen", "Fixed assets", "Actifs immobilis\xE9s"};
constexpr Text3 kTangible{"Sachanlagen", "Tangible assets", "Immobilisations corporelles"};
constexpr Text3 kEquipment{"Einrichtung", "Equipment", "Equipement"};
constexpr Text3 kLiabilities{"Passiven", "Liabilities", "Passifs"};
constexpr Text3 kDebt{"Fremdkapital", "Debt", "Fonds \xE9trangers"};
constexpr Text3 kPayables{"Kreditoren", "Payables", "Cr\xE9" "anciers"};
constexpr Text3 kCreditorText{"Lieferant", "Supplier", "Fournisseur"};
constexpr Text3 kOtherDebt{"\xDC" "brige Verbindlichkeiten", "Other liabilities", "Autres dettes"};
constexpr Text3 kOutputTaxName{"Geschuldete MwSt", "VAT payable", "TVA due"};
constexpr Text3 kLoan{"Darlehen", "Loan", "Pr\xEAt"};
constexpr Text3 kEquity{"Eigenkapital", "Equity", "Fonds propres"};
constexpr Text3 kCapitalGroup{"Kapital", "Capital", "Capital"};
constexpr Text3 kCapitalName{"Startkapital", "Opening capital", "Capital initial"};
constexpr Text3 kRetainedName{"Gewinnvortrag", "Retained earnings", "B\xE9n\xE9" "fice report\xE9"};
constexpr Text3 kExpenseText{"Aufwand", "Expense", "Charges"};
// Indexed by expense group g (0 to 2), with the subgroup names below indexed by g * 2 + s, so each
// group's two subgroups sit next to each other.
constexpr Text3 kExpenseGroups[] = {{"Material und Waren", "Material and goods", "Mati\xE8res et marchandises"},
                                    {"Personal", "Personnel", "Personnel"},
                                    {"Betriebsaufwand", "Operating expense", "Charges d'exploitation"}};
constexpr Text3 kExpenseSubgroups[] = {{"Material", "Material", "Mati\xE8res"},
                                       {"Handelswaren", "Goods for resale", "Marchandises"},
                                       {"L\xF6hne", "Wages", "Salaires"},
                                       {"Sozialleistungen", "Social security", "Charges sociales"},
                                       {"Raumaufwand", "Premises", "Locaux"},
                                       {"Verwaltung", "Administration", "Administration"}};
constexpr Text3 kRevenueText{"Ertrag", "Revenue", "Produits"};
constexpr Text3 kRevenueGroups[] = {{"Warenverkauf", "Sales of goods", "Ventes de marchandises"},
                                    {"Dienstleistungen", "Services", "Prestations"}};
// Indexed by revenue subgroup 0 to 3; the first two belong to group 30, the other two to group 31.
constexpr Text3 kRevenueSubgroupNames[] = {{"Inland", "Domestic", "Suisse"},
                                       {"Export", "Export", "Export"},
                                       {"Beratung", "Consulting", "Conseil"},
                                       {"Wartung", "Maintenance", "Maintenance"}};

// "Bank 03", "Kunde 0042": a name and a serial number.
std::string Numbered(UiLanguage lang, const Text3& name, int n, int width) {
    char digits[16];
    // Zero-padded to the width: n 3 at width 2 gives "03", and n 42 at width 4 gives "0042".
    std::snprintf(digits, sizeof digits, "%0*d", width, n);
    return Pick(lang, name) + " " + digits;
}

// Adds 350 rows. These are three groups and the cash account, ten banks 1020 to 1029, the interim
// account, and a receivables group with 300 debtors 110001 to 110300. Then come input tax, an
// inventories group with ten stocks 1200 to 1209, and two groups with 20 fixed assets 1500 to
// 1519.
void AddAssets(Bookkeeping& bk, UiLanguage lang) {
    AddAccount(bk, 1, Pick(lang, kAssets), 1, kAsset);
    AddAccount(bk, 10, Pick(lang, kCurrentAssets), 2, kAsset);
    AddAccount(bk, 100, Pick(lang, kLiquid), 3, kAsset);
    AddAccount(bk, kCash, Pick(lang, kCashText), 4, kAsset);
    for (int i = 0; i < kBanks; ++i) AddAccount(bk, kFirstBank + i, Numbered(lang, kBank, i + 1, 2), 4, kAsset);
    AddAccount(bk, kInterimAccount, Pick(lang, kInterimName), 4, kInterim);
    AddAccount(bk, 110, Pick(lang, kReceivables), 3, kAsset);
    for (int i = 0; i < kDebtors; ++i) AddAccount(bk, kFirstDebtor + i, Numbered(lang, kDebtorText, i + 1, 4), 4, kDebtor);
    AddAccount(bk, kInputTax, Pick(lang, kInputTaxName), 4, kAsset);
    AddAccount(bk, 120, Pick(lang, kInventories), 3, kAsset);
    for (int i = 0; i < kStocks; ++i) AddAccount(bk, kFirstStock + i, Numbered(lang, kStock, i + 1, 2), 4, kAsset);
    AddAccount(bk, 14, Pick(lang, kFixedAssetsName), 2, kAsset);
    AddAccount(bk, 150, Pick(lang, kTangible), 3, kAsset);
    for (int i = 0; i < kFixedAssets; ++i)
        AddAccount(bk, kFirstFixedAsset + i, Numbered(lang, kEquipment, i + 1, 2), 4, kAsset);
}

// Adds 219 rows: 200 creditors 200001 to 200200, output tax 2200, ten loans 2400 to 2409, capital
// 2800 and retained earnings 2900, each with their groups. Together with the assets these make 569
// balance-sheet rows.
void AddLiabilities(Bookkeeping& bk, UiLanguage lang) {
    AddAccount(bk, 2, Pick(lang, kLiabilities), 1, kLiability);
    AddAccount(bk, 20, Pick(lang, kDebt), 2, kLiability);
    AddAccount(bk, 200, Pick(lang, kPayables), 3, kLiability);
    for (int i = 0; i < kCreditors; ++i)
        AddAccount(bk, kFirstCreditor + i, Numbered(lang, kCreditorText, i + 1, 4), 4, kCreditor);
    AddAccount(bk, 220, Pick(lang, kOtherDebt), 3, kLiability);
    AddAccount(bk, kOutputTax, Pick(lang, kOutputTaxName), 4, kLiability);
    for (int i = 0; i < kLoans; ++i) AddAccount(bk, kFirstLoan + i, Numbered(lang, kLoan, i + 1, 2), 4, kLiability);
    AddAccount(bk, 28, Pick(lang, kEquity), 2, kLiability);
    AddAccount(bk, 280, Pick(lang, kCapitalGroup), 3, kLiability);
    AddAccount(bk, kCapitalAccount, Pick(lang, kCapitalName), 4, kCapital);
    AddAccount(bk, kRetained, Pick(lang, kRetainedName), 4, kLiability);
}

// Adds 250 rows: the class, groups 40, 50 and 60, subgroups 400, 401, 500, 501, 600 and 601, and
// 40 accounts under each subgroup. For example, group 1, subgroup 1, i 39 gives account 5139.
void AddExpense(Bookkeeping& bk, UiLanguage lang) {
    AddAccount(bk, 4, Pick(lang, kExpenseText), 1, kExpense);
    for (int g = 0; g < 3; ++g) {
        AddAccount(bk, 40 + g * 10, Pick(lang, kExpenseGroups[g]), 2, kExpense);
        for (int s = 0; s < 2; ++s) {
            const Text3& name = kExpenseSubgroups[g * 2 + s];
            AddAccount(bk, 400 + g * 100 + s, Pick(lang, name), 3, kExpense);
            for (int i = 0; i < kExpensePerSubgroup; ++i)
                AddAccount(bk, ExpenseAccount(g, s, i), Numbered(lang, name, i + 1, 2), 4, kExpense);
        }
    }
}

// Adds 181 rows: the class, groups 30 and 31, and subgroups 300 to 303. Their accounts are 3000 to
// 3043, 3100 to 3143, 3200 to 3242 and 3300 to 3342, which bring the chart to 1,000 rows.
void AddRevenue(Bookkeeping& bk, UiLanguage lang) {
    AddAccount(bk, 3, Pick(lang, kRevenueText), 1, kRevenue);
    for (int g = 0; g < 2; ++g) {
        AddAccount(bk, 30 + g, Pick(lang, kRevenueGroups[g]), 2, kRevenue);
        // Group g owns subgroups 2g and 2g + 1.
        for (int s = g * 2; s < g * 2 + 2; ++s) {
            AddAccount(bk, 300 + s, Pick(lang, kRevenueSubgroupNames[s]), 3, kRevenue);
            for (int i = 0; i < FullRevenueAccounts(s); ++i)
                AddAccount(bk, RevenueAccount(s, i), Numbered(lang, kRevenueSubgroupNames[s], i + 1, 2), 4, kRevenue);
        }
    }
}

// Linked to the tax definitions: purchases of material and goods and the
// operating costs carry input tax, every revenue account output tax.
void DefineTaxes(Bookkeeping& bk, UiLanguage lang) {
    TaxDefinition input = InputTaxDefinition(lang, 1, kInputTax);
    // Only groups 0 and 2 are linked, material and operating costs, while personnel stays
    // unlinked; 2 × 2 × 40 gives 160 linked accounts.
    for (int g : {0, 2})
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < kExpensePerSubgroup; ++i) input.Linked.push_back(ExpenseAccount(g, s, i));
    DefineTax(bk, input);
    TaxDefinition output = OutputTaxDefinition(lang, 2, kOutputTax);
    // Links all 174 revenue accounts, counted by the same FullRevenueAccounts the chart was built
    // with, so the two stay in step.
    for (int s = 0; s < kRevenueSubgroups; ++s)
        for (int i = 0; i < FullRevenueAccounts(s); ++i) output.Linked.push_back(RevenueAccount(s, i));
    DefineTax(bk, output);
}

} // namespace

// 44 + 44 + 43 + 43 = 174; changing a count moves the chart's size away from 1,000.
int FullRevenueAccounts(int subgroup) {
    // 569 balance-sheet rows, 250 expense rows and 7 revenue groups leave
    // 174 revenue accounts.
    return subgroup < 2 ? 44 : 43;
}

void BuildFullChart(Bookkeeping& bk, UiLanguage lang) {
    // The period runs from 1 July of "24" to 30 June of "25", with the years as two-digit texts.
    SetPeriod(bk, 7, "24", 30, 6, "25");
    // Classes are appended in the order 1, 2, 4, 3, as in the demo chart; the tax definitions come
    // last and only record account numbers.
    AddAssets(bk, lang);
    AddLiabilities(bk, lang);
    AddExpense(bk, lang);
    AddRevenue(bk, lang);
    DefineTaxes(bk, lang);
}

} // namespace velmora::generator
