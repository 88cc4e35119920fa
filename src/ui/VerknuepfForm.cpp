/*
 * Dialog that links accounts to the tax definition in row `row_`: the left tree shows the accounts
 * already linked, the right tree those that can be. Adding takes the current right-hand account
 * and calls AddLink, then rebuilds the left tree with that account current. Removing calls
 * RemoveLink, rebuilds the left tree and keeps a neighbouring row current. Both trees store each
 * account's number in the item data, and the core functions read and change the links in `books_`.
 * Every way of closing goes through done, which writes the structure file if it changed.
 */
#include "ui/VerknuepfForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "posting/tax_links.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace velmora::ui {
namespace {

constexpr Text3 kHinzufuegen{"<< &Hinzuf\xFCgen", "<< &Add", "<< &Ajouter"};
constexpr Text3 kEntfernen{"&Entfernen", "&Remove", "&Enlever"};
constexpr Text3 kZurueck{"Schliessen", "Quit", "Quitter"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};

// The twips sizes are only lower bounds; each is compared through std::max with a size taken from
// the font, so large fonts still fit.
constexpr long kHelpTopic = 56;
constexpr int kNumberTwips = 700;
constexpr int kLinkedTwips = 1590;
constexpr int kLinkableTwips = 5880;

// The number column at least as wide as the window's item text pads it.
QTreeWidget* AccountList(QWidget* parent, const char* name) {
    QTreeWidget* list = AccountTree(parent, name);
    // The number column takes the wider of 700 twips and seven digits plus 12 pixels; the minimum
    // width then adds room for about 30 average characters of name.
    list->setColumnWidth(0, std::max(Twips(*list, kNumberTwips), list->fontMetrics().horizontalAdvance("0000000") + 12));
    list->setMinimumWidth(list->columnWidth(0) + list->fontMetrics().averageCharWidth() * 30);
    return list;
}

// Clearing deletes the old items, so any item pointer taken before a refill is no longer valid
// afterwards; the number goes into UserRole so NumberOf can read it without parsing the text.
void Fill(QTreeWidget* list, const std::vector<LinkItem>& items) {
    list->clear();
    QList<QTreeWidgetItem*> rows;
    for (const LinkItem& item : items) {
        auto* row = new QTreeWidgetItem({QString::number(item.Number), ToQt(item.Name)});
        row->setData(0, Qt::UserRole, item.Number);
        rows.append(row);
    }
    list->addTopLevelItems(rows);
}

// A null item gives 0, which Add takes to mean that no account is chosen.
std::int32_t NumberOf(const QTreeWidgetItem* item) {
    return item != nullptr ? item->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace

VerknuepfForm::VerknuepfForm(Session& session, Bookkeeping& books, int row, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), row_(row) {
    setObjectName("Verkn\xC3\xBCpfForm");
    setModal(true);
    BuildWindow();
    // The right tree is filled only here, so adding or removing links leaves it unchanged.
    Fill(list2_, LinkableAccounts(books_));
    FillLinked(0);
}

void VerknuepfForm::BuildWindow() {
    const UiLanguage lang = session_.Language;
    setWindowTitle(ToQt(LinkWindowCaption(books_, row_, lang)));
    label1_ = new QLabel(ToQt(LinkPrompt(books_, row_, lang)), this);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    list1_ = AccountList(this, "List1");
    list2_ = AccountList(this, "List2");
    const int rowHeight = list1_->fontMetrics().height() + 4;
    // The linked few over the buttons; the room below goes to the right list.
    list1_->setFixedHeight(std::max(Twips(*this, kLinkedTwips), 6 * rowHeight));
    list2_->setMinimumHeight(std::max(Twips(*this, kLinkableTwips), 20 * rowHeight));
    hinzufuegen_ = Button(this, "Hinzuf\xC3\xBCgen", ToQt(Pick(lang, kHinzufuegen)));
    entfernen_ = Button(this, "Entfernen", ToQt(Pick(lang, kEntfernen)));
    zurueck_ = Button(this, "Zur\xC3\xBC" "ck", ToQt(Pick(lang, kZurueck)));
    hilfe_ = Button(this, "Hilfe", ToQt(Pick(lang, kHilfe)));
    // Until an account is clicked there is nothing to add or remove.
    hinzufuegen_->setEnabled(false);
    entfernen_->setEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(list1_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {hinzufuegen_, entfernen_}) buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {zurueck_, hilfe_}) buttons->addWidget(b);
    left->addLayout(buttons, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left);
    lists->addWidget(list2_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(label1_);
    layout->addLayout(lists, 1);

    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    connect(list2_, &QTreeWidget::itemClicked, this, [this] { hinzufuegen_->setEnabled(true); });
    connect(list2_, &QTreeWidget::itemDoubleClicked, this, &VerknuepfForm::Add);
    connect(list1_, &QTreeWidget::itemClicked, this,
            [this] { entfernen_->setEnabled(list1_->topLevelItemCount() > 0); });
    connect(hinzufuegen_, &QPushButton::clicked, this, &VerknuepfForm::Add);
    connect(entfernen_, &QPushButton::clicked, this, &VerknuepfForm::Remove);
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::accept);
    ConnectHelpButton(hilfe_, this);
}

void VerknuepfForm::FillLinked(int selectNumber) {
    Fill(list1_, LinkedItems(books_, row_));
    // If no row holds `selectNumber`, no row is made current.
    for (int i = 0; i < list1_->topLevelItemCount(); ++i)
        if (NumberOf(list1_->topLevelItem(i)) == selectNumber) list1_->setCurrentItem(list1_->topLevelItem(i));
}

void VerknuepfForm::Add() {
    const std::int32_t number = NumberOf(list2_->currentItem());
    // An empty click area or no current item gives 0, and nothing is added.
    if (number == 0) return;
    // The left tree is rebuilt only when AddLink reports success.
    if (AddLink(session_, books_, row_, number)) FillLinked(number);
}

void VerknuepfForm::Remove() {
    QTreeWidgetItem* selected = list1_->currentItem();
    // An item can stay current after its selection is cleared, so both conditions are checked.
    if (selected == nullptr || !selected->isSelected()) return;
    // The index and number are read before FillLinked, because the refill deletes `selected`.
    const int at = list1_->indexOfTopLevelItem(selected);
    RemoveLink(books_, row_, NumberOf(selected));
    FillLinked(0);
    // The next one stands selected, for removing several in a row.
    const int count = list1_->topLevelItemCount();
    // Example: removing index 2 of three rows leaves two, so std::min(2, 1) makes the new last row
    // current.
    if (count > 0) list1_->setCurrentItem(list1_->topLevelItem(std::min(at, count - 1)));
    entfernen_->setEnabled(count > 0);
}

void VerknuepfForm::done(int result) {
    // Zurück, Esc and the close box all end here through accept, reject or close, so the save
    // happens before the dialog closes.
    SaveStructureIfDirty(session_, books_);
    QDialog::done(result);
}

} // namespace velmora::ui
