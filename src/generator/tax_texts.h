#pragma once
// The two tax definitions of generated books, as the automatic-definition
// window stores them for the rate of the language's country: the factor
// that takes the tax contained in a gross amount (100 p / (100 + p), with
// a minus for tax received), and the text template "rate + marker + blank +
// additional text + reference".
#include "generator/book_writer.h"
#include "model/ui_language.h"

#include <cstdint>

namespace velmora::generator {

struct TaxRate {
    const char* RateText;   // as typed into the rate field
    const char* FactorText; // 100 p / (100 + p), without the sign
};

// Swiss 8.1 % for the German and French books, 20 % for the English ones.
inline TaxRate RateOf(UiLanguage lang) {
    return lang == UiLanguage::English ? TaxRate{"20", "16.6666666667"} : TaxRate{"8.1", "7.4930619796"};
}

// Tax paid (type 2): the own account is an asset, linked to expense accounts.
inline TaxDefinition InputTaxDefinition(UiLanguage lang, int row, std::int32_t ownAccount) {
    const TaxRate r = RateOf(lang);
    const std::string marker = Pick(lang, {"% Vorst.", "% VAT p.", "% TVA p."});
    const std::string reference = Pick(lang, {" zu Nr. #####", " ref. # #####", " r\xE9" "f. # #####"});
    return {row, std::string(r.FactorText) + "%", ownAccount, r.RateText + marker + " " + reference, 2, {}};
}

// Tax received (type 3): the own account is a liability, linked to revenue accounts.
inline TaxDefinition OutputTaxDefinition(UiLanguage lang, int row, std::int32_t ownAccount) {
    const TaxRate r = RateOf(lang);
    const std::string marker = Pick(lang, {"% MwSt.", "%VAT r.", "%TVA r."});
    const std::string reference = Pick(lang, {" zu Nr. #####", " ref. # #####", " r\xE9" "f. # #####"});
    return {row, "-" + std::string(r.FactorText) + "%", ownAccount, r.RateText + marker + " " + reference, 3, {}};
}

} // namespace velmora::generator
