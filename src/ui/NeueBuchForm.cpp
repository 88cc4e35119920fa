/*
 * Asks how a new bookkeeping's chart of accounts should begin: empty, from a template or from
 * another bookkeeping's chart. The constructor loads the choices once into choices_ and fills one
 * list from each. It disables an option and its list when that list is empty. Accepting first
 * copies the chosen chart through TakeChosenChart and then runs onOk_. Rejecting runs only
 * onCancel_. A callback runs only if SetNextSteps set it before the dialog closes.
 */
#include "ui/NeueBuchForm.h"

#include "shell/new_chart_start.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Neue Buchhaltung", "New accounting system", "Nouvelle comptabilit\xE9"};
constexpr Text3 kNextStep{
    "Als n\xE4" "chstes m\xFCssen Sie einen Kontenplan eingeben. Sie k\xF6nnen dabei jederzeit Hilfe holen "
    "(Befehlsleiste 'Hilfe').",
    "The next step will be to enter a chart of accounts. When doing that, you will always be able to get help "
    "(click the 'Help' button or press F1).",
    "Le prochain pas va \xEAtre d'entrer le plan comptable. En faisant cela, vous aurez toujours acc\xE8s \xE0 "
    "l'aide (appuyez sur le bouton 'Aide' ou pressez F1)."};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kStartWith{"Kontenplan beginnen mit:", "Begin the chart of accounts with:",
                           "Commencer le plan comptable avec:"};
constexpr Text3 kEmpty{"einem &leeren Kontenplan", "an &empty chart", "un plan &vide"};
constexpr Text3 kTemplate{"der &Vorlage:", "the &template:", "le &mod\xE8le:"};
constexpr Text3 kOther{"dem Kontenplan der &Buchhaltung:", "the chart of the &accounting system:",
                       "le plan de la &comptabilit\xE9:"};
constexpr Text3 kOwn{" (eigene)", " (own)", " (personnel)"};

} // namespace

// choices_ is filled here in the initialiser list, so the lists built below can read it.
NeueBuchForm::NeueBuchForm(Session& session, Bookkeeping& books, const TemplateFolders& folders, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), choices_(std::make_unique<NewChartChoices>(NewChartChoicesFor(session, books, folders))) {
    const UiLanguage lang = session.Language;
    setObjectName("NeueBuch_Form");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);

    auto* text = new QPlainTextEdit(ToQt(Pick(lang, kNextStep)), this);
    text->setObjectName("Text1");
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    // The fixed height is exactly four text lines of the widget's font.
    text->setFixedHeight(text->fontMetrics().lineSpacing() * 4);

    auto* source = new QGroupBox(ToQt(Pick(lang, kStartWith)), this);
    source->setObjectName("Kontenplan_Frame");
    empty_ = new QRadioButton(ToQt(Pick(lang, kEmpty)), source);
    empty_->setObjectName("Leer_Option");
    fromTemplate_ = new QRadioButton(ToQt(Pick(lang, kTemplate)), source);
    fromTemplate_->setObjectName("Vorlage_Option");
    fromOther_ = new QRadioButton(ToQt(Pick(lang, kOther)), source);
    fromOther_->setObjectName("Andere_Option");
    templates_ = new QComboBox(source);
    templates_->setObjectName("Vorlage_Liste");
    // List entries stay in the same order as choices_->Templates, because TakeChosenChart maps the
    // selected row back by index. Own templates are marked by a suffix.
    for (const TemplateChoice& t : choices_->Templates)
        templates_->addItem(ToQt(t.Title + (t.Own ? Pick(lang, kOwn) : std::string())));
    others_ = new QComboBox(source);
    others_->setObjectName("Andere_Liste");
    // Each file is shown without the part from its last dot, so "Home.abc" shows as "Home". A name
    // with no dot is kept whole, since substr up to npos takes everything.
    for (const std::string& file : choices_->Bookkeepings) others_->addItem(ToQt(file.substr(0, file.rfind('.'))));
    // An option with nothing to offer cannot be chosen, so accepting never picks it.
    fromTemplate_->setEnabled(!choices_->Templates.empty());
    templates_->setEnabled(!choices_->Templates.empty());
    fromOther_->setEnabled(!choices_->Bookkeepings.empty());
    others_->setEnabled(!choices_->Bookkeepings.empty());
    // The empty chart is the default and is never disabled.
    empty_->setChecked(true);
    // Picking from a list chooses it.
    connect(templates_, &QComboBox::activated, fromTemplate_, [this] { fromTemplate_->setChecked(true); });
    connect(others_, &QComboBox::activated, fromOther_, [this] { fromOther_->setChecked(true); });

    auto* grid = new QGridLayout(source);
    grid->addWidget(empty_, 0, 0, 1, 2);
    grid->addWidget(fromTemplate_, 1, 0);
    grid->addWidget(templates_, 1, 1);
    grid->addWidget(fromOther_, 2, 0);
    grid->addWidget(others_, 2, 1);
    // Column 1 stretches, so the lists take the spare width and the option labels keep theirs.
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK_Button");
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(ToQt(Pick(lang, kCancel)), QDialogButtonBox::RejectRole);
    cancel->setObjectName("Cancel_Button");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addWidget(text);
    layout->addWidget(source);
    layout->addWidget(buttons);
    setMinimumWidth(560);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The chart is taken before onOk_ runs, so the next step sees the chart as it now stands.
    connect(this, &QDialog::accepted, this, [this] {
        TakeChosenChart();
        if (onOk_) onOk_();
    });
    connect(this, &QDialog::rejected, this, [this] {
        if (onCancel_) onCancel_();
    });
}

// Defaulted here rather than in the header, because destroying the unique_ptr needs the full
// NewChartChoices type.
NeueBuchForm::~NeueBuchForm() = default;

void NeueBuchForm::SetNextSteps(std::function<void()> onOk, std::function<void()> onCancel) {
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
}

// Whatever was taken, or not for a refusal already told, the chart editor
// opens next on the chart as it now stands.
void NeueBuchForm::TakeChosenChart() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // currentIndex is -1 when a list has no entry selected. In that case, or when the empty option
    // is checked, nothing is copied and the chart stays as it is.
    if (fromTemplate_->isChecked() && templates_->currentIndex() >= 0)
        StartChartFromTemplate(session_, books_, choices_->Templates[static_cast<std::size_t>(templates_->currentIndex())].File);
    else if (fromOther_->isChecked() && others_->currentIndex() >= 0)
        StartChartFromBookkeeping(session_, books_, choices_->Bookkeepings[static_cast<std::size_t>(others_->currentIndex())]);
    // Restores the wait cursor set above, after the copy returns.
    QApplication::restoreOverrideCursor();
}

} // namespace velmora::ui
