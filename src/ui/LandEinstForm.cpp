/*
 * Edits the regional settings: date order, date separator, decimal character and digit grouping.
 * Four combo boxes start from RegionalSettingsOf and keep each setting as item data, so Chosen
 * reads the data and not the captions. Every change redraws the date and amount previews. OK
 * checks the choice with RegionalSettingsProblem and shows an error with the focus on grouping;
 * otherwise it stores the settings through the profile and closes only if storing succeeds.
 */
#include "ui/LandEinstForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "shell/regional_settings.h"
#include "shell/startup.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

// Each caption holds one text per UI language, and Pick chooses one of them; "&" marks the letter
// Qt uses as the shortcut for the labelled field.
constexpr Text3 kOrder{"&Reihenfolge des Datums:", "Date &order:", "&Ordre de la date:"};
constexpr Text3 kDateSeparator{"&Trennzeichen des Datums:", "Date &separator:", "&S\xE9parateur de la date:"};
// The literal is split after "\xE9" because a hex escape would also swallow the "c" that follows,
// which is a hex digit.
constexpr Text3 kDecimal{"&Dezimalzeichen:", "&Decimal character:", "Signe &d\xE9" "cimal:"};
constexpr Text3 kGrouping{"Tausendertrenn&zeichen:", "Digit &grouping:", "S\xE9parateur de &milliers:"};
constexpr Text3 kPreview{"So sieht es aus:", "How it looks:", "Aper\xE7u:"};
constexpr Text3 kDateWord{"Datum:", "Date:", "Date:"};
constexpr Text3 kAmountWord{"Betrag:", "Amount:", "Montant:"};
constexpr Text3 kBlank{"Leerzeichen", "Space", "Espace"};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};
// Day, month and year letters of the order's choices.
constexpr Text3 kDayMonthYear[3] = {{"TT MM JJ", "DD MM YY", "JJ MM AA"},
                                    {"MM TT JJ", "MM DD YY", "MM JJ AA"},
                                    {"JJ MM TT", "YY MM DD", "AA MM JJ"}};
// These match the rows of kDayMonthYear by index; they are the item data and are compared with
// DateOrder.
constexpr const char* kOrders[3] = {"DMY", "MDY", "YMD"};
constexpr long kRegionalHelpTopic = 0;

QComboBox* Choices(QWidget* parent, const char* name, std::initializer_list<char> characters, char current,
                   UiLanguage lang) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // A space is shown as the localized word, while the item data is always the character itself.
    for (char c : characters) box->addItem(c == ' ' ? ToQt(Pick(lang, kBlank)) : ToQt(std::string(1, c)), QChar(c));
    const int at = box->findData(QChar(current));
    if (at >= 0) {
        box->setCurrentIndex(at);
    } else {
        // A character set elsewhere stays choosable.
        box->addItem(ToQt(std::string(1, current)), QChar(current));
        // For example, a current grouping of ';' is not among the four choices, so it is appended
        // and selected at index 4.
        box->setCurrentIndex(box->count() - 1);
    }
    return box;
}

// The chosen character comes back from its QChar item data.
char ChosenCharacter(const QComboBox* box) { return static_cast<char>(box->currentData().toChar().toLatin1()); }

} // namespace

LandEinstForm::LandEinstForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QDialog(parent), session_(session), books_(books) {
    const UiLanguage lang = session.Language;
    const RegionalSettings now = RegionalSettingsOf(session);
    setObjectName("LandEinst_Form");
    setWindowTitle(ToQt(Pick(lang, kRegionalCaption)));
    HelpDesk::SetHelpTopic(*this, kRegionalHelpTopic);

    order_ = new QComboBox(this);
    order_->setObjectName("Reihenfolge");
    // If DateOrder matches none of the three, the combo stays on the first item, which Qt selects
    // when an empty combo gets its first item.
    for (int i = 0; i < 3; ++i) {
        std::string letters = Pick(lang, kDayMonthYear[i]);
        order_->addItem(ToQt(letters), QString::fromLatin1(kOrders[i]));
        if (now.DateOrder == kOrders[i]) order_->setCurrentIndex(i);
    }
    dateSeparator_ = Choices(this, "Datumstrenner", {'.', '/', '-'}, now.DateSeparator, lang);
    decimal_ = Choices(this, "Dezimalzeichen", {',', '.'}, now.Decimal, lang);
    grouping_ = Choices(this, "Tausendertrenner", {'.', ',', '\'', ' '}, now.Grouping, lang);

    auto* form = new QFormLayout;
    form->addRow(ToQt(Pick(lang, kOrder)), order_);
    form->addRow(ToQt(Pick(lang, kDateSeparator)), dateSeparator_);
    form->addRow(ToQt(Pick(lang, kDecimal)), decimal_);
    form->addRow(ToQt(Pick(lang, kGrouping)), grouping_);

    auto* preview = new QGroupBox(ToQt(Pick(lang, kPreview)), this);
    datePreview_ = new QLabel(preview);
    datePreview_->setObjectName("Datum_Beispiel");
    amountPreview_ = new QLabel(preview);
    amountPreview_->setObjectName("Betrag_Beispiel");
    auto* previewLayout = new QFormLayout(preview);
    previewLayout->addRow(ToQt(Pick(lang, kDateWord)), datePreview_);
    previewLayout->addRow(ToQt(Pick(lang, kAmountWord)), amountPreview_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK_Button");
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(ToQt(Pick(lang, kCancel)), QDialogButtonBox::RejectRole);
    cancel->setObjectName("Abbrechen_Button");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addLayout(form);
    layout->addWidget(preview);
    layout->addWidget(buttons);
    setMinimumWidth(380);

    for (QComboBox* box : {order_, dateSeparator_, decimal_, grouping_})
        connect(box, &QComboBox::currentIndexChanged, this, &LandEinstForm::ShowPreview);
    connect(buttons, &QDialogButtonBox::accepted, this, &LandEinstForm::PressOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The combos were set before the signals were connected, so the first preview has to be drawn
    // here.
    ShowPreview();
}

RegionalSettings LandEinstForm::Chosen() const {
    RegionalSettings s;
    // The order comes from the item data, for example "MDY", not from the letters shown.
    s.DateOrder = order_->currentData().toString().toStdString();
    s.DateSeparator = ChosenCharacter(dateSeparator_);
    s.Decimal = ChosenCharacter(decimal_);
    s.Grouping = ChosenCharacter(grouping_);
    return s;
}

void LandEinstForm::ShowPreview() {
    const RegionalSettings s = Chosen();
    datePreview_->setText(ToQt(DatePreview(s, books_)));
    amountPreview_->setText(ToQt(AmountPreview(s)));
}

void LandEinstForm::PressOk() {
    const RegionalSettings s = Chosen();
    if (const std::optional<std::string> problem = RegionalSettingsProblem(s, session_.Language)) {
        ShowError(session_.prompter, session_.Language, *problem);
        grouping_->setFocus();
        return;
    }
    ProfileStore profile = ProfileOf(session_);
    // When storing fails, the dialog stays open with the user's choice.
    if (StoreRegionalSettings(session_, profile, books_, s)) accept();
}

} // namespace velmora::ui
