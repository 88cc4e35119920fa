#include "posting/automatic_definition.h"
#include "model/dates.h"
#include "model/transaction_record.h"
#include "posting/posting_rules.h"
#include "posting/standard_table.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

struct KindRow {
    AutomaticKind kind;
    const char* key;
    Text3 marker;
};
constexpr std::array<KindRow, 5> kKinds{{
    {AutomaticKind::Vorst, "VORST", {"% Vorst.", "% VAT p.", "% TVA p."}},
    {AutomaticKind::Mwst, "MWST", {"% MwSt.", "%VAT r.", "%TVA r."}},
    {AutomaticKind::SkontoAufw, "SKONTOAUFW", {"%GewSkto", "%Disc.g.", "%Esco.d."}},
    {AutomaticKind::SkontoErtr, "SKONTOERTR", {"%ErhSkto", "%Disc.r.", "%Esco.r."}},
    {AutomaticKind::Benutzer, "BENUTZER", {"% ", "% ", "% "}},
}};

// The reference that ends a template, and the markers that find it again
// (the French first: its marker holds the English one's end).
constexpr Text3 kReference{" zu Nr. #####", " ref. # #####", " r\xE9" "f. # #####"};
constexpr const char* kReferenceMarkers[] = {"r\xE9" "f. #", "ref. #", "zu Nr."};

// A rate text of more than this many characters is cut in the template,
// which must fit a posting text, reference and number included.
constexpr std::size_t kRateTextMax = 8;
constexpr std::size_t kAdditionalTextMax = 10;

const KindRow& RowOf(AutomaticKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

AutomaticKind KindOfType(int type) {
    switch (type) {
    case 3: case 13: return AutomaticKind::Mwst;
    case 4: case 6: return AutomaticKind::SkontoAufw;
    case 5: case 7: return AutomaticKind::SkontoErtr;
    case 8: case 9: return AutomaticKind::Benutzer;
    default: return AutomaticKind::Vorst;
    }
}

// A rate or factor as a plain number, a point for the decimals: the
// shortest text that reads back to the same value.
std::string RateText(double rate) {
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rate, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// Half up to `decimals` places, as the window shows a rate.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

// The rate a row's factor and type stand for; 0 when it has none.
double RateOfFactor(double signedFactor, int type) {
    const double h = std::abs(signedFactor);
    auto contained = [h] { return h < 100 ? 100 * h / (100 - h) : 0.0; }; // inverse of 100 p / (100 + p)
    auto ofPaid = [h] { return 100 * h / (100 + h); };                     // inverse of 100 p / (100 - p)
    switch (type) {
    case 2: case 3: return Rounded(contained(), 2);
    case 4: case 5: return Rounded(ofPaid(), 2);
    case 6: case 7: case 13: return Rounded(h, 2);
    case 8: return Rounded(signedFactor < 0 ? contained() : ofPaid(), 10); // kept finer: no binary noise shown
    case 9: return Rounded(-signedFactor, 2);
    default: return 0;
    }
}

// The text between the marker (and its blank) and the reference.
std::string AdditionalTextOf(const std::string& tmpl, AutomaticKind kind) {
    std::size_t start = std::string::npos;
    if (kind == AutomaticKind::Benutzer) {
        const std::size_t percent = tmpl.find('%');
        if (percent != std::string::npos) start = percent + 2;
    } else {
        for (const UiLanguage lang : {UiLanguage::German, UiLanguage::English, UiLanguage::French}) {
            const std::string marker = Pick(lang, RowOf(kind).marker);
            const std::size_t at = tmpl.find(marker);
            if (at != std::string::npos) {
                start = at + marker.size() + 1;
                break;
            }
        }
    }
    if (start == std::string::npos || start >= tmpl.size()) return {};
    std::size_t end = std::string::npos;
    for (const char* marker : kReferenceMarkers)
        if ((end = tmpl.find(marker, start)) != std::string::npos) break;
    std::string text = tmpl.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The user's tax has a blank in its marker ("% ") and one after it.
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

const char* AutomaticKindKey(AutomaticKind kind) { return RowOf(kind).key; }

std::string KindMarker(AutomaticKind kind, UiLanguage lang) { return Pick(lang, RowOf(kind).marker); }

std::size_t AdditionalTextRoom(AutomaticKind kind, UiLanguage lang) {
    const std::size_t fixed = KindMarker(kind, lang).size() + 1 + std::string(Pick(lang, kReference)).size();
    return kPostingTextSize > fixed ? kPostingTextSize - fixed : 0;
}

std::string CleanedRateText(const std::string& typed) {
    std::string cleaned;
    for (char c : typed) {
        if (c == ',') c = '.';
        if (c == '-' || c == '.' || (c >= '0' && c <= '9')) cleaned += c;
    }
    return cleaned;
}

std::optional<double> RateOf(const std::string& typed) {
    const std::string text = CleanedRateText(typed);
    double rate = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rate, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!(rate > 0 && rate < 100)) return std::nullopt;
    return rate;
}

AutomaticFactor FactorOf(AutomaticKind kind, double p, bool stBasis, bool skBasis, bool benutzerBasis) {
    const double contained = 100 * p / (100 + p), ofPaid = 100 * p / (100 - p);
    switch (kind) {
    case AutomaticKind::Vorst: return {2, contained};
    case AutomaticKind::Mwst: return stBasis ? AutomaticFactor{13, -p} : AutomaticFactor{3, -contained};
    case AutomaticKind::SkontoAufw: return skBasis ? AutomaticFactor{6, -p} : AutomaticFactor{4, ofPaid};
    case AutomaticKind::SkontoErtr: return skBasis ? AutomaticFactor{7, p} : AutomaticFactor{5, -ofPaid};
    case AutomaticKind::Benutzer: return benutzerBasis ? AutomaticFactor{9, -p} : AutomaticFactor{8, -contained};
    }
    return {};
}

std::string FactorText(double factor) { return RateText(factor) + "%"; }

std::string TemplateText(AutomaticKind kind, UiLanguage lang, const std::string& rateText,
                         const std::string& additionalText) {
    std::size_t first = rateText.find_first_not_of(' ');
    std::string rate = first == std::string::npos ? std::string() : rateText.substr(first);
    if (rate.size() > kRateTextMax) rate.resize(kRateTextMax);
    const std::string head = rate + KindMarker(kind, lang) + " ";
    const std::string reference = Pick(lang, kReference);
    std::string additional = additionalText;
    const std::size_t room = kPostingTextSize - std::min(kPostingTextSize, head.size() + reference.size());
    if (additional.size() > room) additional.resize(room);
    return head + additional + reference;
}

AutomaticDefinitionFields LoadAutomaticDefinition(const Bookkeeping& bk, int row) {
    AutomaticDefinitionFields f;
    if (row < 1 || row > kMaxStandardPostings) return f;
    const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
    const std::string& amount = def.StandardPosting[2];
    const double factor = NumericValue(amount.substr(0, amount.empty() ? 0 : amount.size() - 1));
    f.Kind = KindOfType(def.StandardType);
    f.SkBasis = def.StandardType == 6 || def.StandardType == 7;
    f.StBasis = def.StandardType == 13;
    f.BenutzerBasis = def.StandardType == 9;
    const double rate = RateOfFactor(factor, def.StandardType);
    if (rate != 0 && std::isfinite(rate)) f.Rate = RateText(rate);
    f.AccountNumber = def.StandardPosting[3];
    f.AdditionalText = AdditionalTextOf(def.StandardPosting[5], f.Kind);
    f.HotKey = HotKeyLetter(def.StandardHotKey);
    return f;
}

AutomaticField SaveAutomaticDefinition(Session& session, Bookkeeping& bk, int row, const AutomaticDefinitionFields& typed) {
    if (row < 1 || row > kMaxStandardPostings) return AutomaticField::Account;
    auto refuse = [&session](const Text3& text, AutomaticField field) {
        ShowError(session.prompter, session.Language, text);
        return field;
    };
    const double typedNumber = NumericValue(typed.AccountNumber);
    const auto number = static_cast<std::int32_t>(typedNumber >= 0 && typedNumber <= kMaxAccountNumber ? typedNumber : 0);
    // Rows without links record no own account (0): only a real number can
    // be taken by another definition.
    for (int i = 1; i <= kMaxStandardPostings && number != 0; ++i)
        if (i != row && bk.Standards[static_cast<std::size_t>(i)].TaxAccountOfDef == number)
            return refuse(kAutomaticAccountTaken, AutomaticField::Account);
    if (typed.AccountNumber.find_first_not_of(' ') == std::string::npos)
        return refuse(kAutomaticAccountMissing, AutomaticField::Account);
    if (CheckDetailAccount(session, bk, FindAccount(bk, number), 0).ErrorField != 0) return AutomaticField::Account;
    const std::optional<double> rate = RateOf(typed.Rate);
    if (!rate) return refuse(kAutomaticRateMissing, AutomaticField::Rate);
    const int key = HotKeyCodeOf(typed.HotKey);
    if (key < 0) return AutomaticField::HotKey;
    if (HotKeyUser(bk, static_cast<char>(key), row) != 0) return refuse(kAutomaticKeyUsed, AutomaticField::HotKey);

    const AutomaticFactor factor = FactorOf(typed.Kind, *rate, typed.StBasis, typed.SkBasis, typed.BenutzerBasis);
    StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
    def.StandardPosting = {"", "", FactorText(factor.Factor), std::to_string(number), "",
                           TemplateText(typed.Kind, session.Language, CleanedRateText(typed.Rate),
                                        KeepableText(typed.AdditionalText))};
    def.StandardType = factor.StandardType;
    def.StandardHotKey = static_cast<std::int16_t>(key);
    if (!IsTaxDefinitionType(factor.StandardType)) {
        // Only a tax follows a linked account by itself: a discount left
        // linked would be booked on every sale.
        std::fill(def.LinkedAccounts.begin(), def.LinkedAccounts.end(), 0);
        def.LinkedCount = 0;
        def.TaxAccountOfDef = 0;
    } else if (def.LinkedCount > 0 || def.TaxAccountOfDef != 0) {
        // The VAT checks look the links up by it, and another definition's
        // account must not stay blocked by a number this row gave up.
        def.TaxAccountOfDef = number;
    }
    if (row > bk.StandardCount) bk.StandardCount = static_cast<std::int16_t>(row);
    bk.StructureDirty = 1;
    return AutomaticField::None;
}

} // namespace velmora
