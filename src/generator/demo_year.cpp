// The demo year: opening balances on 1 January, then each month rent,
// wages and social security, invoices to customers and their payments,
// cash sales, purchases from suppliers and their payment, bank charges and
// the owner's drawings; each quarter the tax settlement, loan interest and
// the energy bill; depreciation at the year's end.
#include "generator/demo_books.h"

#include <cstdio>
#include <deque>

namespace velmora::generator {
namespace {

// Posting texts in the three languages; Say picks one.
constexpr Text3 kOpening{"Er\xF6" "ffnungsbilanz", "Opening balance", "Bilan d'ouverture"};
constexpr Text3 kInvoice{"Rechnung", "Invoice", "Facture"};
constexpr Text3 kPaymentOf{"Zahlung", "Payment", "Paiement"};
constexpr Text3 kCashSale{"Barverkauf", "Cash sale", "Vente au comptant"};
constexpr Text3 kPurchase{"Einkauf", "Purchase", "Achat"};
constexpr Text3 kRent{"Miete", "Rent", "Loyer"};
constexpr Text3 kWages{"L\xF6hne", "Wages", "Salaires"};
constexpr Text3 kSocial{"AHV/IV/EO AG-Beitrag", "Social security", "AVS/AI/APG employeur"};
constexpr Text3 kSocialPaid{"Zahlung Sozialvers.", "Social security paid", "Paiement assur. sociales"};
constexpr Text3 kTelephone{"Telefon/Internet", "Phone and internet", "T\xE9l\xE9phone/internet"};
constexpr Text3 kBankCharges{"Kontof\xFChrung", "Account charges", "Frais de tenue de compte"};
constexpr Text3 kDrawings{"Privatbezug", "Owner's drawing", "Pr\xE9l\xE8vement priv\xE9"};
constexpr Text3 kInputTaxSetOff{"Verrechnung Vorsteuer", "Input VAT set off", "Compensation TVA d\xE9" "ductible"};
constexpr Text3 kVatPaid{"MwSt-Abrechnung", "VAT return paid", "D\xE9" "compte TVA"};
constexpr Text3 kInterest{"Darlehenszins", "Loan interest", "Int\xE9r\xEAts de l'emprunt"};
constexpr Text3 kInterestReceived{"Zinsgutschrift", "Interest received", "Int\xE9r\xEAts re\xE7us"};
constexpr Text3 kEnergy{"Strom und Wasser", "Power and water", "Electricit\xE9 et eau"};
constexpr Text3 kInsurance{"Betriebsversicherung", "Business insurance", "Assurance entreprise"};
constexpr Text3 kDepreciation{"Abschreibung", "Depreciation", "Amortissement"};
constexpr Text3 kMonthNames[] = {
    {"Januar", "January", "janvier"}, {"Februar", "February", "f\xE9vrier"}, {"M\xE4rz", "March", "mars"},
    {"April", "April", "avril"},      {"Mai", "May", "mai"},                  {"Juni", "June", "juin"},
    {"Juli", "July", "juillet"},      {"August", "August", "ao\xFBt"},       {"September", "September", "septembre"},
    {"Oktober", "October", "octobre"}, {"November", "November", "novembre"}, {"Dezember", "December", "d\xE9" "cembre"}};
// Indexed by month number, with entry 0 unused; February has 28 days, and quarter-end postings
// fall on each month's last day.
constexpr int kMonthLength[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}; // 2025

Currency Units(std::int64_t units) { return Currency::FromUnits(units); }

// An invoice still owed; Sales books its payment in DueMonth, using the invoice's text and amount.
struct OpenInvoice {
    std::int32_t Customer;
    std::string Text;
    Currency Amount;
    int DueMonth;
};

// Each step keeps posting after a refusal and reports it only at its end through ok_, which Post
// clears and nothing sets back. invoices_, officeOwed_ and socialOwed_ carry amounts from the step
// that books them to the step that pays them.
class DemoYear {
public:
    DemoYear(BookWriter& writer, SeededRandom& rng, UiLanguage lang) : w_(writer), rng_(rng), lang_(lang) {}

    bool Run() {
        if (!Opening()) return false;
        for (int month = 1; month <= 12; ++month)
            if (!Month(month) || (month % 3 == 0 && !Quarter(month))) return false;
        return Depreciation();
    }

private:
    // Any record written counts as success; 0 means refused.
    bool Post(int day, int month, Currency amount, std::int32_t account, std::int32_t counter, const std::string& text) {
        if (w_.Post(day, month, amount, account, counter, text) > 0) return true;
        ok_ = false;
        return false;
    }
    std::string Say(const Text3& t) const { return Pick(lang_, t); }
    std::string OfMonth(const Text3& t, int month) const { return Say(t) + " " + Say(kMonthNames[month - 1]); }

    bool Opening();
    bool Month(int month);
    bool Sales(int month);
    bool Purchases(int month);
    bool Quarter(int month);
    bool Depreciation();

    BookWriter& w_;
    SeededRandom& rng_;
    UiLanguage lang_;
    std::deque<OpenInvoice> invoices_;
    int invoiceNumber_ = 0;
    Currency officeOwed_ = Currency::FromUnits(640);  // the opening balance of the office supplier
    Currency socialOwed_ = Currency::FromUnits(3150); // the opening balance of the contributions
    bool ok_ = true;
};

bool DemoYear::Opening() {
    const std::string text = Say(kOpening);
    const struct {
        std::int32_t Account;
        std::int64_t Units; // debit positive
    } balances[] = {{1000, 1850},   {1020, 28400},  {1030, 15000},  {1200, 8600},  {1500, 36000}, {1510, 6400},
                    {1520, 4800},   {1530, 19500},  {2001, -640},   {2200, -2380}, {2270, -3150}, {2400, -40000},
                    {2900, -12450}};
    // Each balance is posted against capital 2800, and a negative amount credits the account;
    // debits total 120,550 and credits 58,620.
    for (const auto& b : balances) Post(1, 1, Units(b.Units), b.Account, 2800, text);
    // Two invoices of December are still open.
    for (std::int32_t customer : {1101, 1104}) {
        const Currency amount = Cents(rng_.Between(80000, 450000));
        // Both invoices are due in month 1, so January's Sales collects them; their texts end in
        // "24-91" for 1101 and "24-94" for 1104.
        invoices_.push_back({customer, Say(kInvoice) + " 24-" + std::to_string(90 + customer % 10), amount, 1});
        Post(1, 1, amount, customer, 2800, text);
    }
    return ok_;
}

bool DemoYear::Sales(int month) {
    const int days = kMonthLength[month];
    for (int i = 0; i < 3; ++i) {
        const std::int32_t customer = 1100 + rng_.Below(6);
        const std::int32_t revenue = rng_.Chance(50) ? 3400 : (rng_.Chance(60) ? 3000 : 3200);
        const Currency gross = Cents(rng_.Between(350000, 1400000));
        char serial[16];
        std::snprintf(serial, sizeof serial, " 25-%03d", ++invoiceNumber_);
        // DueMonth is the next month. December's invoices get 13, which no month reaches, so they
        // stay open at the year's end.
        invoices_.push_back({customer, Say(kInvoice) + serial, gross, month + 1});
        // Spreads the three invoices over the month: in January (31 days) the base days are 3, 3 +
        // 25/3 = 11 and 3 + 50/3 = 19, each plus a small random offset.
        Post(3 + i * (days - 6) / 3 + rng_.Below(3), month, gross, customer, revenue, invoices_.back().Text);
    }
    // Customers pay within about a month, most of them by bank transfer.
    while (!invoices_.empty() && invoices_.front().DueMonth <= month) {
        const OpenInvoice paid = invoices_.front();
        invoices_.pop_front();
        Post(rng_.Between(5, days), month, paid.Amount, 1020, paid.Customer, Say(kPaymentOf) + " " + paid.Text);
    }
    Post(rng_.Between(10, 20), month, Cents(rng_.Between(12000, 68000)), 1000, 3200, Say(kCashSale));
    return ok_;
}

bool DemoYear::Purchases(int month) {
    const int days = kMonthLength[month];
    const std::int32_t supplier = rng_.Chance(70) ? 2000 : 2002;
    // Weber (2000) supplies material 4000 or goods 4200, and Schmid (2002) repairs on 6100; all
    // three expense accounts are linked to input tax.
    const std::int32_t expense = supplier == 2000 ? (rng_.Chance(50) ? 4000 : 4200) : 6100;
    const Currency gross = Cents(rng_.Between(90000, 380000));
    Post(rng_.Between(4, 12), month, gross, expense, supplier, Say(kPurchase) + " " + Say(kMonthNames[month - 1]));
    Post(rng_.Between(20, days), month, gross, supplier, 1020, Say(kPaymentOf) + " " + Say(kPurchase));
    // Office supplies come every other month and are paid with the next delivery.
    if (month % 2 == 1) {
        if (officeOwed_ != Currency()) Post(3, month, officeOwed_, 2001, 1020, Say(kPaymentOf));
        officeOwed_ = Cents(rng_.Between(8000, 52000));
        Post(rng_.Between(5, 25), month, officeOwed_, 6500, 2001, Say(kPurchase) + " " + Say(kMonthNames[month - 1]));
    }
    // The same amount is invoiced on day 6 and paid on day 28, so 2003 is cleared each month.
    const Currency phone = Cents(rng_.Between(18000, 21000));
    Post(6, month, phone, 6510, 2003, OfMonth(kTelephone, month));
    Post(28, month, phone, 2003, 1020, Say(kPaymentOf) + " " + Say(kTelephone));
    return ok_;
}

bool DemoYear::Month(int month) {
    Post(2, month, Units(2400), 6000, 1020, OfMonth(kRent, month));
    Sales(month);
    Purchases(month);
    const Currency wages = Cents(rng_.Between(1230000, 1260000));
    Post(25, month, wages, 5000, 1020, OfMonth(kWages, month));
    // Seven percent, cut to whole cents: Ticks() / 100 gives the cents, so 1,240,000 cents
    // (12,400.00) gives 86,800 (868.00).
    const Currency social = Cents(wages.Ticks() / 100 * 7 / 100);
    // The amount builds up until Quarter pays it; the first quarter also pays the 3,150 opening
    // balance.
    socialOwed_ += social;
    Post(25, month, social, 5700, 2270, OfMonth(kSocial, month));
    Post(27, month, Units(3000), 2850, 1020, OfMonth(kDrawings, month));
    if (month == 3) Post(10, month, Units(1850), 6300, 1020, Say(kInsurance));
    // Advertising falls in February, June and October and is paid in cash.
    if (month % 4 == 2) Post(12, month, Cents(rng_.Between(26000, 48000)), 6600, 1000, Say(kPurchase));
    return ok_;
}

bool DemoYear::Quarter(int month) {
    const std::string quarter = " Q" + std::to_string(month / 3);
    const Currency energy = Cents(rng_.Between(62000, 98000));
    Post(8, month, energy, 6400, 2004, OfMonth(kEnergy, month));
    Post(22, month, energy, 2004, 1020, Say(kPaymentOf) + " " + Say(kEnergy));
    Post(15, month, Cents(rng_.Between(3000, 9000)), 1030, 3690, Say(kInterestReceived));
    Post(30, month, Units(400), 6800, 1020, Say(kInterest));
    Post(kMonthLength[month], month, Cents(rng_.Between(4500, 12000)), 6840, 1020, Say(kBankCharges));
    Post(20, month, socialOwed_, 2270, 1020, Say(kSocialPaid) + quarter);
    socialOwed_ = Currency();
    // The tax of the quarter is settled: the tax paid on purchases is set
    // off against the tax owed, the rest goes to the tax office.
    const Bookkeeping& bk = w_.Books();
    // The balance is read after this quarter's postings and their input-tax sub-postings, and
    // posting it to 2200 clears 1176.
    const Currency inputTax = bk.Accounts[static_cast<std::size_t>(FindAccount(bk, 1176))].AccountBalance;
    Post(kMonthLength[month], month, inputTax, 2200, 1176, Say(kInputTaxSetOff) + quarter);
    // The balance is read only after the set-off, so the payment is the net tax. It is negated
    // because what 2200 owes stands as a credit, and Q1 also pays the 2,380 opening balance.
    const Currency owed = -bk.Accounts[static_cast<std::size_t>(FindAccount(bk, 2200))].AccountBalance;
    Post(kMonthLength[month], month, owed, 2200, 1020, Say(kVatPaid) + quarter);
    return ok_;
}

bool DemoYear::Depreciation() {
    const struct {
        std::int32_t Account;
        std::int64_t Units;
    } items[] = {{1500, 7200}, {1510, 1280}, {1520, 1600}, {1530, 4875}};
    // Each asset is written down from its opening balance: 7,200 of 36,000 and 1,280 of 6,400 are
    // 20%, 1,600 of 4,800 is a third, and 4,875 of 19,500 is a quarter. 6900 is in neither link
    // list.
    for (const auto& d : items) Post(31, 12, Units(d.Units), 6900, d.Account, Say(kDepreciation));
    return ok_;
}

} // namespace

bool FillDemoYear(BookWriter& writer, SeededRandom& rng, UiLanguage lang) { return DemoYear(writer, rng, lang).Run(); }

} // namespace velmora::generator
