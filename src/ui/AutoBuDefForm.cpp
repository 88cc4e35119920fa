/*
 * Edits one automatic-posting definition, chosen by row, in a modal dialog. Load reads the stored
 * fields into the widgets with loading_ set, so the validators let stored text through. ChooseKind
 * swaps the prompts and shows only the basis and text controls that belong to the chosen kind.
 * PressOk settles the hot key, cleans the rate, gathers the fields and hands them to
 * SaveAutomaticDefinition, which either lets the dialog accept or names a field to fix. The
 * account list button works only once an opener is set.
 */
#include "ui/AutoBuDefForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/automatic_definition.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <initializer_list>

namespace velmora::ui {
namespace {

constexpr Text3 kFrame1{"Buchungstyp", "Transaction type:", "Type de transaction:"};
// These arrays are indexed by AutomaticKind cast to size_t, as are kKindNames and kKindTexts, so
// their five entries must follow the enum's order.
constexpr Text3 kKindCaptions[5] = {
    {"&Vorsteuer", "Value added tax (VAT) &paid", "TVA &pay\xE9" "e"},
    {"&Mehrwertsteuer", "Value added tax (VAT) &received", "&TVA re\xE7u" "e"},
    {"&Gew\xE4hrte Skonti", "Discount &given", "Escompte &donn\xE9"},
    {"&Erhaltene Skonti", "&Discount received", "&Escompte re\xE7u"},
    {"Benutzerdefinierte Steuer", "User defined tax", "Taxe d\xE9" "finie par l'&utilisateur"},
};
constexpr const char* kKindNames[5] = {"Vorsteuer", "MwSt", "GewSkonti", "ErhSkonti", "BenutzerOption"};
constexpr Text3 kStBasis{"Schweizerischer Saldosteuer-", "Swiss gross amount based", "Taux sp\xE9" "cial suisse \xE0 la base"};
// The second half of the VAT basis caption, shown in a label below the check box by BuildWindow.
constexpr Text3 kLabel3{" satz (kein Vorsteuerabzug)", " special rate", " du montant brut"};
constexpr Text3 kSkBasis{"Berechnen auf Basis 'Brutto'", "Calculate on gross &basis", "Calculer sur base &brute"};
constexpr Text3 kLabel2{"(z.B. Verkaufssteuer)", "(e.g. sales tax)", ""};
constexpr Text3 kBenutzerBasis{"Berechnen auf Basis 'Netto'", "Calculate on net basis", "Calculer sur base nette"};
constexpr Text3 kTaste{"Taste, Ctrl-... :", "Hot key: Ctrl-...", "Touche: Ctrl-..."};
constexpr Text3 kKontenliste{"&Kontenliste", "Ch. of &accs", "&Plan comp."};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kAbbrechen{"Abbrechen", "Cancel", "Annuler"};

// What the window asks for each kind: the own account, the rate, the text.
struct KindTexts {
    Text3 Prompt, RateLabel, TextLabel;
};
constexpr Text3 kVatRate{"Umsatzsteuer-Satz, [%]:", "VAT rate, [%]:", "Taux TVA, [%]:"};
constexpr Text3 kDiscountRate{"Skonto-Satz, [%]:", "Discount rate, [%]:", "Taux d'escompte, [%]:"};
constexpr Text3 kAdditionalText{"Textzusatz:", "Additional text:", "Texte suppl\xE9m.:"};
// Each entry gives the prompt, rate label and text label for one kind; only the user-defined kind
// has rate and text labels of its own.
constexpr KindTexts kKindTexts[5] = {
    {{"Geben Sie die Nummer des Aktivkontos 'Anrechenbare Vorsteuern' ein:",
      "Please enter the account no. that reprensents VAT-assets:",
      "S\x92il vous pla\xEEt, entrez le num\xE9ro du compte qui repr\xE9sente la TVA pay\xE9" "e:"},
     kVatRate, kAdditionalText},
    {{"Geben Sie die Nummer des Passivkontos 'Mehrwertsteuer-Verbindlichkeiten' ein:",
      "Please enter the account no. that reprensents VAT-liabilities:",
      "S\x92il vous pla\xEEt, entrez le num\xE9ro du compte qui repr\xE9sente la TVA re\xE7u" "e:"},
     kVatRate, kAdditionalText},
    {{"Geben Sie die Nummer des Ertrags- kontos 'Gew\xE4hrte Skonti' oder 'Kun- denskonti' oder "
      "'Abz\xFCge an Guthaben' ein:",
      "Please enter the number of the account that represents 'Discount given':",
      "S\x92il vous pla\xEEt, entrez le num\xE9ro du compte qui repr\xE9sente les escomptes donn\xE9s:"},
     kDiscountRate, kAdditionalText},
    {{"Geben Sie die Nummer des Aufwand- kontos 'Erhaltene Skonti' oder 'Liefe- rantenskonti' oder "
      "'Abz\xFCge an Liefe- rantenrechnungen' ein:",
      "Please enter the number of the account that represents 'Discount received':",
      "S\x92il vous pla\xEEt, entrez le num\xE9ro du compte qui repr\xE9sente les escomptes re\xE7us:"},
     kDiscountRate, kAdditionalText},
    {{"Geben Sie die Nummer des Steuerkontos ein:", "Please enter the account no. of the tax account:",
      "S\x92il vous pla\xEEt, entrez le num\xE9ro du compte pour la taxe:"},
     {"Steuersatz, [%]:", "Tax rate, [%]:", "Taux de taxe, [%]:"},
     {"Bezeichnung:", "Description:", "Libell\xE9:"}},
};

constexpr long kHelpTopic = 4;
// These are upper limits in characters, checked by the validators below; the rate limit applies
// only to the discount kinds.
constexpr int kAdditionalTextMax = 10;
constexpr int kDiscountRateMax = 10;

std::size_t IndexOf(AutomaticKind kind) { return static_cast<std::size_t>(kind); }

// SkontoAufw and SkontoErtr are the two discount kinds, and they share the SkBasis check box.
bool IsDiscount(AutomaticKind kind) { return kind == AutomaticKind::SkontoAufw || kind == AutomaticKind::SkontoErtr; }
// The kinds whose template takes an additional text.
bool TakesText(AutomaticKind kind) { return IsDiscount(kind) || kind == AutomaticKind::Benutzer; }

// Hidden, a control keeps its room, so that the window does not jump
// from one kind to the next.
void KeepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

AutoBuDefForm::AutoBuDefForm(Session& session, Bookkeeping& books, int row, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), row_(row), kind_(AutomaticKind::Vorst) {
    setObjectName("AutoBuDef_Form");
    setModal(true);
    BuildWindow();
    SetCaptions();
    Load();
}

// The fields outlive the window's own part while it is destroyed, and
// losing the focus then would have them checked by rules that read it.
AutoBuDefForm::~AutoBuDefForm() {
    prozentsatz_->setValidator(nullptr);
    textZusatz_->setValidator(nullptr);
}

void AutoBuDefForm::BuildWindow() {
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    // toggled fires both for the button turned off and for the one turned on, so ChooseKind runs
    // only when on is true.
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        kinds_[k] = new QRadioButton(frame1_);
        kinds_[k]->setObjectName(QString::fromUtf8(kKindNames[k]));
        const auto kind = static_cast<AutomaticKind>(k);
        connect(kinds_[k], &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on) ChooseKind(kind);
        });
    }
    stBasis_ = new QCheckBox(frame1_);
    stBasis_->setObjectName("StBasis");
    label3_ = new QLabel(frame1_);
    label3_->setObjectName("Label3");
    label3_->setBuddy(stBasis_);
    skBasis_ = new QCheckBox(frame1_);
    skBasis_->setObjectName("SkBasis");
    label2_ = new QLabel(frame1_);
    label2_->setObjectName("Label2");
    benutzerBasis_ = new QCheckBox(frame1_);
    benutzerBasis_->setObjectName("BenutzerBasis");
    for (QWidget* w : std::initializer_list<QWidget*>{stBasis_, label3_, skBasis_, benutzerBasis_}) KeepRoomWhenHidden(w);

    // Each basis under the kinds it belongs to.
    const int indent = 24;
    auto* kindsLayout = new QGridLayout(frame1_);
    // Column 0 is an empty indent of 24 pixels, so the basis controls in column 1 sit under the
    // kinds' texts.
    kindsLayout->setColumnMinimumWidth(0, indent);
    kindsLayout->addWidget(kinds_[IndexOf(AutomaticKind::Vorst)], 0, 0, 1, 2);
    kindsLayout->addWidget(kinds_[IndexOf(AutomaticKind::Mwst)], 1, 0, 1, 2);
    kindsLayout->addWidget(stBasis_, 2, 1);
    // The check box's caption goes on below its box, under its text.
    label3_->setIndent(stBasis_->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                       stBasis_->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    kindsLayout->addWidget(label3_, 3, 1);
    kindsLayout->addWidget(kinds_[IndexOf(AutomaticKind::SkontoAufw)], 4, 0, 1, 2);
    kindsLayout->addWidget(kinds_[IndexOf(AutomaticKind::SkontoErtr)], 5, 0, 1, 2);
    kindsLayout->addWidget(skBasis_, 6, 1);
    auto* userKind = new QHBoxLayout;
    userKind->addWidget(kinds_[IndexOf(AutomaticKind::Benutzer)]);
    userKind->addWidget(label2_);
    userKind->addStretch();
    kindsLayout->addLayout(userKind, 7, 0, 1, 2);
    kindsLayout->addWidget(benutzerBasis_, 8, 1);
    kindsLayout->setRowStretch(9, 1);

    kontobezeichnung_ = new QLabel(this);
    kontobezeichnung_->setObjectName("Kontobezeichnung");
    kontobezeichnung_->setWordWrap(true);
    kontonummer_ = EntryField(this, "Kontonummer", 6);
    // Only digits are accepted; an empty text passes too, since the loop finds nothing to refuse.
    kontonummer_->setValidator(new ShapedInput(
        [](QString& text) {
            for (const QChar c : text)
                if (!c.isDigit()) return false;
            return true;
        },
        kontonummer_));
    kontenliste_ = Button(this, "Kontenliste");
    kontenliste_->setEnabled(false);
    satzbezeichnung_ = new QLabel(this);
    satzbezeichnung_->setObjectName("Satzbezeichnung");
    // The discount kinds' rate has the room of ten characters in the template.
    prozentsatz_ = EntryField(this, "Prozentsatz", 20);
    prozentsatz_->setValidator(new ShapedInput(
        [this](QString& text) {
            // During Load and during the cleaning in PressOk, any text is let through. Otherwise
            // Keepable must hold, and for the discount kinds the text may be at most 10
            // characters: 10.5 passes, 12345678901 does not.
            if (loading_) return true;
            return Keepable(text) && (!IsDiscount(kind_) || text.size() <= kDiscountRateMax);
        },
        prozentsatz_));
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    textZusatz_ = EntryField(this, "TextZusatz", 32767);
    textZusatz_->setValidator(
        new ShapedInput([this](QString& text) { return loading_ || AdditionalTextFits(text); }, textZusatz_));
    taste_ = new QLabel(this);
    taste_->setObjectName("Taste");
    hotKey_ = new HotKeyBox(this, "Tastenfeld");

    const QFontMetrics fm = fontMetrics();
    // Widths are measured in the dialog's font: seven zeros for the account number, eleven for the
    // rate and 14 average characters for the text, each plus a fixed margin.
    kontonummer_->setFixedWidth(fm.horizontalAdvance("0000000") + 16);
    prozentsatz_->setFixedWidth(fm.horizontalAdvance("00000000000") + 16);
    textZusatz_->setFixedWidth(fm.averageCharWidth() * 14 + 16);
    hotKey_->setFixedWidth(fm.horizontalAdvance("WW") + 40);
    kontobezeichnung_->setMinimumWidth(fm.averageCharWidth() * 44);

    auto* account = new QHBoxLayout;
    account->addWidget(kontonummer_);
    account->addWidget(kontenliste_);
    account->addStretch();
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(6);
    fields->addWidget(kontobezeichnung_, 0, 0, 1, 2);
    fields->addLayout(account, 1, 0, 1, 2);
    fields->setRowMinimumHeight(2, 8);
    fields->addWidget(satzbezeichnung_, 3, 0);
    fields->addWidget(prozentsatz_, 3, 1, Qt::AlignLeft);
    fields->addWidget(label1_, 4, 0);
    fields->addWidget(textZusatz_, 4, 1, Qt::AlignLeft);
    fields->addWidget(taste_, 5, 0);
    fields->addWidget(hotKey_, 5, 1, Qt::AlignLeft);
    fields->setRowStretch(6, 1);
    fields->setColumnStretch(1, 1);

    ok_ = Button(this, "OKButton", QStringLiteral("OK"));
    ok_->setDefault(true); // Enter stores the definition
    abbrechen_ = Button(this, "Abbrechen");
    hilfe_ = Button(this, "Hilfe");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok_, abbrechen_, hilfe_}) buttons->addWidget(b);

    auto* top = new QHBoxLayout;
    top->addWidget(frame1_);
    top->addSpacing(12);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // SetFixedSize holds the window at its layout's size; together with hidden controls keeping
    // their room, this means choosing another kind never resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    HelpDesk::SetHelpTopic(*kontonummer_, kHelpTopic);
    HelpDesk::SetHelpTopic(*hotKey_, kHelpTopic);
    connect(ok_, &QPushButton::clicked, this, &AutoBuDefForm::PressOk);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    ConnectHelpButton(hilfe_, this);
    // The button starts disabled and the opener is checked again here, so a click without an
    // opener does nothing.
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        if (openAccountList_) openAccountList_();
    });
}

void AutoBuDefForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    setWindowTitle(ToQt(Pick(lang, kAutomaticDefinitionCaption)));
    frame1_->setTitle(ToQt(Pick(lang, kFrame1)));
    for (std::size_t k = 0; k < kinds_.size(); ++k) kinds_[k]->setText(ToQt(Pick(lang, kKindCaptions[k])));
    stBasis_->setText(ToQt(Pick(lang, kStBasis)));
    label3_->setText(ToQt(Pick(lang, kLabel3)));
    skBasis_->setText(ToQt(Pick(lang, kSkBasis)));
    label2_->setText(ToQt(Pick(lang, kLabel2)));
    benutzerBasis_->setText(ToQt(Pick(lang, kBenutzerBasis)));
    taste_->setText(ToQt(Pick(lang, kTaste)));
    kontenliste_->setText(ToQt(Pick(lang, kKontenliste)));
    hilfe_->setText(ToQt(Pick(lang, kHilfe)));
    abbrechen_->setText(ToQt(Pick(lang, kAbbrechen)));
}

void AutoBuDefForm::Load() {
    // LoadAutomaticDefinition reads the definition at row_, and the widgets are filled while
    // loading_ is true so the validators accept the text as stored.
    const AutomaticDefinitionFields f = LoadAutomaticDefinition(books_, row_);
    loading_ = true;
    kinds_[IndexOf(f.Kind)]->setChecked(true);
    ChooseKind(f.Kind); // also when the option was on already
    // All three basis boxes are set, whether hidden or not, and PressOk reads all three back, so a
    // stored basis belonging to another kind is kept.
    stBasis_->setChecked(f.StBasis);
    skBasis_->setChecked(f.SkBasis);
    benutzerBasis_->setChecked(f.BenutzerBasis);
    prozentsatz_->setText(ToQt(f.Rate));
    kontonummer_->setText(ToQt(f.AccountNumber));
    textZusatz_->setText(ToQt(f.AdditionalText));
    hotKey_->SetLetter(ToQt(f.HotKey));
    loading_ = false;
    kontonummer_->setFocus(Qt::OtherFocusReason);
}

// The kind's prompt and labels, and the basis and text that belong to it.
void AutoBuDefForm::ChooseKind(AutomaticKind kind) {
    kind_ = kind;
    const UiLanguage lang = session_.Language;
    const KindTexts& texts = kKindTexts[IndexOf(kind)];
    kontobezeichnung_->setText(ToQt(Pick(lang, texts.Prompt)));
    satzbezeichnung_->setText(ToQt(Pick(lang, texts.RateLabel)));
    label1_->setText(ToQt(Pick(lang, texts.TextLabel)));
    // Only Mwst shows the gross-rate box and its label, the discount kinds show SkBasis and the
    // user kind shows its net box; the text field appears only for the discount and user kinds.
    stBasis_->setVisible(kind == AutomaticKind::Mwst);
    label3_->setVisible(kind == AutomaticKind::Mwst);
    skBasis_->setVisible(IsDiscount(kind));
    benutzerBasis_->setVisible(kind == AutomaticKind::Benutzer);
    label1_->setVisible(TakesText(kind));
    textZusatz_->setVisible(TakesText(kind));
}

// The additional text and the rate together must leave the template room
// for its marker and the reference to the main posting.
bool AutoBuDefForm::AdditionalTextFits(const QString& text) const {
    // A text over 10 characters is refused. Otherwise the text's length plus the cleaned rate's
    // length must not exceed the room AdditionalTextRoom gives for the kind and language: a room
    // of 12 and a 4-character rate allow a text of up to 8. An empty text passes whenever Keepable
    // holds.
    if (!Keepable(text) || text.size() > kAdditionalTextMax) return false;
    const std::size_t rate = CleanedRateText(FieldText(prozentsatz_->text())).size();
    return static_cast<std::size_t>(text.size()) + rate <= AdditionalTextRoom(kind_, session_.Language) ||
           text.isEmpty();
}

void AutoBuDefForm::SetAccountListOpener(std::function<void()> open) {
    openAccountList_ = std::move(open);
    kontenliste_->setEnabled(static_cast<bool>(openAccountList_));
}

// The dialog is raised and activated so that the focus can come back to it from the list; the
// number goes in as decimal text, and the focus moves on to the rate.
void AutoBuDefForm::TakeAccountNumber(std::int32_t number) {
    raise();
    activateWindow();
    kontonummer_->setText(QString::number(number));
    prozentsatz_->setFocus(Qt::OtherFocusReason);
}

void AutoBuDefForm::PressOk() {
    // When Settle returns false, the focus goes to the hot-key box and nothing is saved.
    if (!hotKey_->Settle()) {
        hotKey_->setFocus(Qt::OtherFocusReason);
        return;
    }
    loading_ = true; // the cleaned rate is never longer than the rate typed
    // The rate field is replaced by its cleaned text with validation switched off, so the rate
    // shown matches the rate saved.
    prozentsatz_->setText(ToQt(CleanedRateText(FieldText(prozentsatz_->text()))));
    loading_ = false;
    AutomaticDefinitionFields typed;
    typed.Kind = kind_;
    typed.Rate = FieldText(prozentsatz_->text());
    typed.StBasis = stBasis_->isChecked();
    typed.SkBasis = skBasis_->isChecked();
    typed.BenutzerBasis = benutzerBasis_->isChecked();
    typed.AccountNumber = FieldText(kontonummer_->text());
    // For a kind without text, AdditionalText keeps its default even if the hidden field still
    // holds text.
    if (TakesText(kind_)) typed.AdditionalText = FieldText(textZusatz_->text());
    typed.HotKey = FieldText(hotKey_->Letter());
    QWidget* focus = nullptr;
    // SaveAutomaticDefinition returns None after storing, or else the field it refuses; the dialog
    // accepts only on None.
    switch (SaveAutomaticDefinition(session_, books_, row_, typed)) {
    case AutomaticField::None: accept(); return;
    case AutomaticField::Account: focus = kontonummer_; break;
    case AutomaticField::Rate: focus = prozentsatz_; break;
    case AutomaticField::AdditionalText: focus = textZusatz_; break;
    case AutomaticField::HotKey: focus = hotKey_; break;
    }
    // The field named gets the focus; qobject_cast selects its whole text only when it is a
    // QLineEdit, so it can be retyped.
    focus->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(focus)) field->selectAll();
}

} // namespace velmora::ui
