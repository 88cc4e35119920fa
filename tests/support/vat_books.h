#pragma once
// Books for the VAT pre-declaration: the posting books with one VAT
// definition on 2200 (row 2, linked to 3000; the user-defined tax of row
// 4 goes, so that row 2 is the definition of the tax account) and seven
// lines: 1 revenue 3000, 2 tax 2200, 3 "@Sum +1+2", 4 "@Diff +1-2+3",
// 5 "@Sum +6" (a sum line further down), 6 "@Sum +1", 7 the cash account
// as a tax account without a definition.
#include "posting/sub_posting.h"
#include "support/posting_books.h"

namespace velmora::test {

inline Bookkeeping VatBooks(const char* factor) {
    Bookkeeping bk = PostingBooks();
    bk.Standards[4] = StandardDefinition{};
    ResizeLinkedAccounts(bk, 2);
    bk.StandardCount = 3;
    bk.Standards[2].StandardPosting[2] = factor;
    bk.VatLineCount = 7;
    ResizeVatLines(bk);
    bk.VatLineText = {"", "Ums\xE4tze", "Steuer", "          @Sum +1+2", "          @Diff +1-2+3", "          @Sum +6",
                      "          @Sum +1", "Kasse als Steuerkonto"};
    bk.VatLineLong1 = {0, 0, 2200, 0, 0, 0, 0, 1000};
    bk.VatLineLong2 = {0, 3000, 0, 0, 0, 0, 0, 0};
    return bk;
}

// The default factor takes 7.5 % on the net amount out of a gross one.
struct VatDesk : PostingDesk {
    explicit VatDesk(const char* factor = "-6.976744186046512%", UiLanguage lang = UiLanguage::German)
        : PostingDesk(VatBooks(factor), lang) {}

    // A sale on 3000 and the tax the definition makes of it; `tax` (without
    // a sign) in place of the computed amount when given. The sale's number.
    std::int32_t Sale(const char* date, const char* amount, const char* tax = nullptr) {
        const StoreOutcome sale = Post(Entry(date, amount, "1000", "3000", "Verkauf"));
        SubPosting vat = GenerateSubPosting(s.session, bk, kVatDefinition, sale.Main);
        EXPECT_EQ(vat.ErrorField, 0);
        if (tax != nullptr)
            vat.Entry.PostingAmountText = (vat.Entry.PostingAmountText.rfind('-', 0) == 0 ? "-" : "") + std::string(tax);
        StorePosting(s.session, bk, views, vat.Entry);
        return sale.CurrentNumber;
    }
};

} // namespace velmora::test
