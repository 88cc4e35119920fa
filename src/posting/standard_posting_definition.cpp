/*
 * Loads one row of the standard-posting table into editable texts and stores edited texts back.
 * Saving checks, in order, the row, the text length, the hot key and the amount; the first failure
 * names the field to correct. The amount is read with the user's number settings, put into normal
 * form together with both account texts, and kept in a plain form that does not depend on those
 * settings.
 */
#include "posting/standard_posting_definition.h"
#include "model/amount_entry.h"
#include "model/transaction_record.h"
#include "posting/posting_rules.h"
#include "posting/standard_table.h"

#include <optional>

namespace velmora {

std::string PlainAmountText(Currency amount) {
    // With '.' as the decimal point; four decimals stay possible, as the header says.
    std::string text = AmountEntryText(amount, NumberSettings{'.', 0});
    // Three decimals would read as a thousands group where "." groups.
    if (text.size() >= 4 && text[text.size() - 4] == '.') text += '0';
    return text;
}

StandardPostingFields LoadStandardPosting(const Bookkeeping& bk, int row) {
    StandardPostingFields f;
    // A row outside the table gives empty fields.
    if (row < 1 || row > kMaxStandardPostings) return f;
    const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
    // Slots 1 to 5 hold date, amount, account, counter-account and text; slot 0 is not used here.
    f.Date = def.StandardPosting[1];
    f.Amount = def.StandardPosting[2];
    f.Account = def.StandardPosting[3];
    f.CounterAccount = def.StandardPosting[4];
    f.Text = def.StandardPosting[5];
    f.HotKey = HotKeyLetter(def.StandardHotKey);
    return f;
}

StandardPostingField SaveStandardPosting(Session& session, Bookkeeping& bk, int row, const StandardPostingFields& typed) {
    // A row outside the table is answered as a date error.
    if (row < 1 || row > kMaxStandardPostings) return StandardPostingField::Date;
    // The window's field takes no more than a posting keeps; velmora-cli
    // refuses a longer text before it comes here.
    if (typed.Text.size() > kPostingTextSize) return StandardPostingField::Text;
    // HotKeyCodeOf gives 0 for no key and -1 for anything but one letter.
    const int key = HotKeyCodeOf(typed.HotKey);
    if (key < 0) return StandardPostingField::HotKey;
    // A key of 0 is never in use, so rows without a key never collide.
    if (HotKeyUser(bk, static_cast<char>(key), row) != 0) {
        ShowError(session.prompter, session.Language, kStandardKeyUsed);
        return StandardPostingField::HotKey;
    }
    const std::optional<Currency> read = ReadAmount(typed.Amount, session.Numbers);
    if (!read) {
        session.prompter.Show({session.Text(kIllegalAmount), session.Text(kPostingErrorTitle),
                               MessageIcon::Exclamation, MessageButtons::Ok});
        return StandardPostingField::Amount;
    }
    Currency amount = *read;
    std::string account = KeepableText(typed.Account), counter = KeepableText(typed.CounterAccount);
    // This may exchange the two account texts and negate the amount, but only when both name
    // detail accounts.
    NormalisePosting(bk, amount, account, counter);

    StandardDefinition& def = bk.Standards[static_cast<std::size_t>(row)];
    def.StandardPosting[1] = KeepableText(typed.Date);
    def.StandardPosting[2] = amount.IsZero() ? std::string() : PlainAmountText(amount);
    def.StandardPosting[3] = std::move(account);
    def.StandardPosting[4] = std::move(counter);
    def.StandardPosting[5] = KeepableText(typed.Text);
    def.StandardHotKey = static_cast<std::int16_t>(key);
    // Saving makes the row a plain standard posting of type 0, whatever type it had.
    def.StandardType = 0;
    // The table's count grows to a row saved beyond it and never shrinks here.
    if (row > bk.StandardCount) bk.StandardCount = static_cast<std::int16_t>(row);
    bk.StructureDirty = 1;
    return StandardPostingField::None;
}

} // namespace velmora
