// The chart of the demo bookkeeping, in the three languages; the customers'
// and suppliers' names are the same in each.
#include "generator/demo_books.h"
#include "generator/tax_texts.h"

#include <iterator>

namespace velmora::generator {
namespace {

// One chart row as AddAccount takes it: the account number, the level (4 for a detail account, 1
// to 3 for class and groups), the class kind, and the name in each of the three languages, from
// which Pick takes one.
struct DemoRow {
    std::int32_t Number;
    int Level;
    int Kind;
    Text3 Name;
};

// Rows are listed in the order AddAccount appends them, each class and group directly before what
// it contains, with the classes in the order 1, 2, 4, 3. Number length follows the level: one
// digit for a class, two or three for a group, four for an account. The special kinds mark the
// interim account 1090, the debtors 1100 to 1105, the creditors 2000 to 2004 and the capital
// account 2800. Some literals are split into two adjacent strings because a hex escape takes every
// hex digit after it, so an escape followed by a letter from a to f would swallow that letter.
constexpr DemoRow kRows[] = {
    {1, 1, kAsset, {"Aktiven", "Assets", "Actifs"}},
    {10, 2, kAsset, {"Umlaufverm\xF6gen", "Current assets", "Actifs circulants"}},
    {100, 3, kAsset, {"Fl\xFCssige Mittel", "Cash and banks", "Liquidit\xE9s"}},
    {1000, 4, kAsset, {"Kasse", "Cash", "Caisse"}},
    {1020, 4, kAsset, {"Bank", "Bank", "Banque"}},
    {1030, 4, kAsset, {"Sparkonto", "Savings account", "Compte d'\xE9pargne"}},
    {1090, 4, kInterim, {"Sammelkonto", "Interim account", "Compte d'attente"}},
    {110, 3, kAsset, {"Forderungen", "Receivables", "Cr\xE9" "ances"}},
    {1100, 4, kDebtor, {"B\xE4" "ckerei Huber", "Huber Bakery", "Boulangerie Huber"}},
    {1101, 4, kDebtor, {"Garage Meier AG", "Meier Motors Ltd", "Garage Meier SA"}},
    {1102, 4, kDebtor, {"Caf\xE9 Central", "Central Caf\xE9", "Caf\xE9 Central"}},
    {1103, 4, kDebtor, {"Schreinerei Frei", "Frei Joinery", "Menuiserie Frei"}},
    {1104, 4, kDebtor, {"Hotel Bellevue", "Bellevue Hotel", "H\xF4tel Bellevue"}},
    {1105, 4, kDebtor, {"Praxis Dr. Keller", "Dr Keller's Practice", "Cabinet Dr Keller"}},
    {1176, 4, kAsset, {"Vorsteuer", "Input VAT", "TVA d\xE9" "ductible"}},
    {120, 3, kAsset, {"Vorr\xE4te", "Inventories", "Stocks"}},
    {1200, 4, kAsset, {"Warenvorrat", "Stock of goods", "Stock de marchandises"}},
    {14, 2, kAsset, {"Anlageverm\xF6gen", "Fixed assets", "Actifs immobilis\xE9s"}},
    {150, 3, kAsset, {"Sachanlagen", "Tangible assets", "Immobilisations corporelles"}},
    {1500, 4, kAsset, {"Maschinen", "Machinery", "Machines"}},
    {1510, 4, kAsset, {"Mobiliar", "Furniture", "Mobilier"}},
    {1520, 4, kAsset, {"B\xFCroger\xE4te und Informatik", "Office equipment and IT", "Bureautique et informatique"}},
    {1530, 4, kAsset, {"Fahrzeuge", "Vehicles", "V\xE9hicules"}},
    {2, 1, kLiability, {"Passiven", "Liabilities", "Passifs"}},
    {20, 2, kLiability, {"Fremdkapital", "Debt", "Fonds \xE9trangers"}},
    {200, 3, kLiability, {"Kreditoren", "Payables", "Cr\xE9" "anciers"}},
    {2000, 4, kCreditor, {"Grosshandel Weber AG", "Weber Wholesale Ltd", "Grossiste Weber SA"}},
    {2001, 4, kCreditor, {"B\xFCrobedarf M\xFCller", "M\xFCller Office Supplies", "Fournitures M\xFCller"}},
    {2002, 4, kCreditor, {"Elektro Schmid", "Schmid Electrics", "Electricit\xE9 Schmid"}},
    {2003, 4, kCreditor, {"Telenet Kommunikation", "Telenet Communications", "Telenet Communications"}},
    {2004, 4, kCreditor, {"Energie Stadtwerke", "City Power and Water", "Services industriels"}},
    {220, 3, kLiability, {"\xDC" "brige Verbindlichkeiten", "Other liabilities", "Autres dettes"}},
    {2200, 4, kLiability, {"Geschuldete MwSt", "VAT payable", "TVA due"}},
    {2270, 4, kLiability, {"Sozialversicherungen", "Social security payable", "Assurances sociales"}},
    {240, 3, kLiability, {"Langfristige Schulden", "Long-term debt", "Dettes \xE0 long terme"}},
    {2400, 4, kLiability, {"Bankdarlehen", "Bank loan", "Emprunt bancaire"}},
    {28, 2, kLiability, {"Eigenkapital", "Equity", "Fonds propres"}},
    {280, 3, kLiability, {"Kapital", "Capital", "Capital"}},
    {2800, 4, kCapital, {"Startkapital", "Opening capital", "Capital initial"}},
    {2850, 4, kLiability, {"Privat", "Owner's drawings", "Compte priv\xE9"}},
    {2900, 4, kLiability, {"Gewinnvortrag", "Retained earnings", "B\xE9n\xE9" "fice report\xE9"}},
    {4, 1, kExpense, {"Aufwand", "Expense", "Charges"}},
    {40, 2, kExpense, {"Waren- und Materialaufwand", "Material and goods", "Mati\xE8res et marchandises"}},
    {400, 3, kExpense, {"Einkauf", "Purchases", "Achats"}},
    {4000, 4, kExpense, {"Materialeinkauf", "Purchase of material", "Achats de mati\xE8res"}},
    {4200, 4, kExpense, {"Handelswareneinkauf", "Goods for resale", "Achats de marchandises"}},
    {50, 2, kExpense, {"Personalaufwand", "Personnel", "Charges de personnel"}},
    {500, 3, kExpense, {"L\xF6hne", "Wages", "Salaires"}},
    {5000, 4, kExpense, {"Lohnaufwand", "Wages and salaries", "Salaires"}},
    {5700, 4, kExpense, {"Sozialversicherungsaufwand", "Social security", "Charges sociales"}},
    {60, 2, kExpense, {"Betriebsaufwand", "Operating expense", "Charges d'exploitation"}},
    {600, 3, kExpense, {"Raumaufwand", "Premises", "Locaux"}},
    {6000, 4, kExpense, {"Miete", "Rent", "Loyer"}},
    {6040, 4, kExpense, {"Reinigung", "Cleaning", "Nettoyage"}},
    {610, 3, kExpense, {"Unterhalt", "Maintenance", "Entretien"}},
    {6100, 4, kExpense, {"Unterhalt und Reparaturen", "Repairs and maintenance", "Entretien et r\xE9parations"}},
    {620, 3, kExpense, {"Fahrzeuge", "Vehicles", "V\xE9hicules"}},
    {6200, 4, kExpense, {"Fahrzeugaufwand", "Vehicle expenses", "Frais de v\xE9hicules"}},
    {630, 3, kExpense, {"Versicherungen und Energie", "Insurance and energy", "Assurances et \xE9nergie"}},
    {6300, 4, kExpense, {"Sachversicherungen", "Insurance", "Assurances"}},
    {6400, 4, kExpense, {"Energie und Wasser", "Energy and water", "Energie et eau"}},
    {650, 3, kExpense, {"Verwaltung", "Administration", "Administration"}},
    {6500, 4, kExpense, {"B\xFCromaterial", "Office supplies", "Fournitures de bureau"}},
    {6510, 4, kExpense, {"Telefon und Internet", "Telephone and internet", "T\xE9l\xE9phone et internet"}},
    {6530, 4, kExpense, {"Buchhaltung und Beratung", "Accounting and advice", "Fiduciaire et conseil"}},
    {6600, 4, kExpense, {"Werbung", "Advertising", "Publicit\xE9"}},
    {680, 3, kExpense, {"Finanzaufwand", "Financial expense", "Charges financi\xE8res"}},
    {6800, 4, kExpense, {"Zinsaufwand", "Interest expense", "Charges d'int\xE9r\xEAts"}},
    {6840, 4, kExpense, {"Bankspesen", "Bank charges", "Frais bancaires"}},
    {6900, 4, kExpense, {"Abschreibungen", "Depreciation", "Amortissements"}},
    {3, 1, kRevenue, {"Ertrag", "Revenue", "Produits"}},
    {30, 2, kRevenue, {"Betriebsertrag", "Operating revenue", "Produits d'exploitation"}},
    {300, 3, kRevenue, {"Verkauf", "Sales", "Ventes"}},
    {3000, 4, kRevenue, {"Produktionserl\xF6se", "Sales of products", "Ventes de produits"}},
    {3200, 4, kRevenue, {"Handelserl\xF6se", "Sales of goods", "Ventes de marchandises"}},
    {340, 3, kRevenue, {"Dienstleistungen", "Services", "Prestations"}},
    {3400, 4, kRevenue, {"Dienstleistungserl\xF6se", "Service revenue", "Prestations de services"}},
    {36, 2, kRevenue, {"\xDC" "briger Ertrag", "Other revenue", "Autres produits"}},
    {360, 3, kRevenue, {"Nebenertr\xE4ge", "Sundry revenue", "Produits divers"}},
    {3600, 4, kRevenue, {"\xDC" "brige Ertr\xE4ge", "Other income", "Autres produits"}},
    {3690, 4, kRevenue, {"Zinsertrag", "Interest income", "Produits d'int\xE9r\xEAts"}},
};

// The accounts a purchase with tax paid books on, and the sales accounts.
constexpr std::int32_t kInputTaxed[] = {4000, 4200, 6040, 6100, 6200, 6400, 6500, 6510, 6530, 6600};
// Of the expense accounts, only those in the list above are linked to input tax. Wages 5000 and
// 5700, rent 6000, insurance 6300, interest 6800, bank charges 6840 and depreciation 6900 are in
// neither list. Of the revenue accounts only these sales accounts are linked, so other income 3600
// and interest income 3690 carry no output tax.
constexpr std::int32_t kOutputTaxed[] = {3000, 3200, 3400};

} // namespace

void BuildDemoChart(Bookkeeping& bk, UiLanguage lang) {
    // The period is the calendar year, with both years kept as the two-digit text "25", as the
    // period dialog keeps them.
    SetPeriod(bk, 1, "25", 31, 12, "25");
    // Rows are appended in table order, so each account's row index is its position in kRows plus
    // one.
    for (const DemoRow& row : kRows) AddAccount(bk, row.Number, Pick(lang, row.Name), row.Level, row.Kind);
    // Input tax is standard row 1 with its own account 1176, and output tax is row 2 with 2200.
    // Both are accounts of the chart above, and each link list is filled before DefineTax copies
    // it.
    TaxDefinition input = InputTaxDefinition(lang, 1, 1176);
    input.Linked.assign(std::begin(kInputTaxed), std::end(kInputTaxed));
    DefineTax(bk, input);
    TaxDefinition output = OutputTaxDefinition(lang, 2, 2200);
    output.Linked.assign(std::begin(kOutputTaxed), std::end(kOutputTaxed));
    DefineTax(bk, output);
    // The liquid accounts the statistics follow.
    bk.LiquidityAccountCount = 3;
    bk.LiquidityAccount[1] = 1000;
    bk.LiquidityAccount[2] = 1020;
    bk.LiquidityAccount[3] = 1030;
    // The header text, picked by language like the account names.
    bk.PrintHeaderText = Pick(lang, {"Muster GmbH, Demobuchhaltung", "Sample Ltd, demo bookkeeping",
                                     "Exemple S\xE0rl, comptabilit\xE9 de d\xE9monstration"});
}

} // namespace velmora::generator
