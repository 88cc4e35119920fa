/*
 * A modal options dialog for the posting form. Two group boxes of radio buttons show
 * books.OvertypeMode and books.TextOptional, and each click writes its value straight into the
 * books through ChooseOvertypeMode or ChooseTextOptional. OK and Cancel both end in done(), which
 * saves the structure file if it is dirty, so Cancel does not undo a click. ShowPostingFormOptions
 * builds the dialog on the stack and runs it with exec().
 */
#include "ui/TextmodeForm.h"

#include "model/structure_file.h"
#include "posting/posting_form_controller.h"
#include "ui/QtText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Optionen Buchungsformular", "Transaction entry form options",
                         "Options formulaire saisie transactions"};
constexpr Text3 kFrame1{"Eingabemodus:", "Text entry mode:", "Mode entr\xE9" "e texte:"};
constexpr Text3 kOption1{"&Einf\xFCgemodus", "&Insert mode", "Mode &insertion"};
constexpr Text3 kOption2{"&Ueberschreibmodus", "&Overtype mode", "Mode &remplacement"};
constexpr Text3 kFrame2{"Buchungstext:", "Description:", "Libell\xE9:"};
constexpr Text3 kOption3{"&Obligatorisch", "&Mandatory", "&Obligatoire"};
constexpr Text3 kOption4{"&Fakultativ", "O&ptional", "&Facultatif"};
constexpr Text3 kAbbrechen{"Abbrechen", "Cancel", "Annuler"};

// Radio buttons that share one group box as parent are auto-exclusive only within it, so the two
// groups do not clear each other.
QRadioButton* Option(QWidget* frame, const char* name, const Text3& caption, UiLanguage lang) {
    auto* option = new QRadioButton(ToQt(Pick(lang, caption)), frame);
    option->setObjectName(name);
    return option;
}

} // namespace

TextmodeForm::TextmodeForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QDialog(parent), session_(session), books_(books) {
    const UiLanguage lang = session.Language;
    setObjectName("Textmode_Form");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    setModal(true);

    auto* frame1 = new QGroupBox(ToQt(Pick(lang, kFrame1)), this);
    frame1->setObjectName("Frame1");
    QRadioButton* insert = Option(frame1, "Option1", kOption1, lang);
    QRadioButton* overtype = Option(frame1, "Option2", kOption2, lang);
    auto* modes = new QVBoxLayout(frame1);
    modes->addWidget(insert);
    modes->addWidget(overtype);
    auto* frame2 = new QGroupBox(ToQt(Pick(lang, kFrame2)), this);
    frame2->setObjectName("Frame2");
    QRadioButton* mandatory = Option(frame2, "Option3", kOption3, lang);
    QRadioButton* optional = Option(frame2, "Option4", kOption4, lang);
    auto* texts = new QVBoxLayout(frame2);
    texts->addWidget(mandatory);
    texts->addWidget(optional);
    (books.OvertypeMode != 0 ? overtype : insert)->setChecked(true);
    (books.TextOptional != 0 ? optional : mandatory)->setChecked(true);

    auto* cancel = new QPushButton(ToQt(Pick(lang, kAbbrechen)), this);
    cancel->setObjectName("Abbrechen");
    // With auto-default off, Enter presses only OK, the default button.
    cancel->setAutoDefault(false);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* frames = new QHBoxLayout;
    frames->addWidget(frame1);
    frames->addWidget(frame2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    // Connected after the current settings are shown, so that opening changes nothing.
    connect(insert, &QRadioButton::clicked, this, [this] { ChooseOvertypeMode(books_, 0); });
    connect(overtype, &QRadioButton::clicked, this, [this] { ChooseOvertypeMode(books_, 1); });
    connect(mandatory, &QRadioButton::clicked, this, [this] { ChooseTextOptional(books_, 0); });
    connect(optional, &QRadioButton::clicked, this, [this] { ChooseTextOptional(books_, 1); });
    // A choice already clicked stays whichever button closes the window.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A title that measures 200 pixels gives a minimum width of 360.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

// accept, reject and Escape all end here, so the save runs on every way out of the dialog.
void TextmodeForm::done(int result) {
    SaveStructureIfDirty(session_, books_);
    QDialog::done(result);
}

void ShowPostingFormOptions(Session& session, Bookkeeping& books, QWidget* parent) {
    // exec() blocks until done() has run, and the dialog is destroyed when the function returns.
    TextmodeForm form(session, books, parent);
    form.exec();
}

} // namespace velmora::ui
