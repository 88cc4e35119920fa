/*
 * Runs one account-list window per owner and reuses it. ShowAccountList finds the window under the
 * owner by its object name, or creates it. OpenFor moves it beside the caller's window, enables
 * only the choices that the chart and a planning request allow, fills the list and shows it. A
 * list is chosen from the menus, the icon buttons or their letter keys; FillList fills one of two
 * trees, ordered by number or by name. Picking an entry hands its number to request_.Pick, and
 * unless the caller is the posting form the window then hides and goes back under its owner, as it
 * also does when another window takes the focus.
 */
#include "ui/KontenlisteForm.h"

#include "chart/account_list.h"
#include "chart/account_list_buttons.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace velmora::ui {
namespace {

// The menu entries, each the list it shows. The blanks before some captions
// set the menu titles over their buttons below.
struct ChoiceEntry {
    ListChoice Choice;
    const char* Name;
    Text3 Caption;
};
const ChoiceEntry kAssetEntries[] = {
    {ListChoice::ExklDeb, "ExklDeb",
     {"&Aktiven exkl. Debitorenkonten", "Asset accounts e&xcl. accounts receivable",
      "Comptes actifs &sans comptes d\xE9" "biteur"}},
    {ListChoice::Debitoren, "Debitoren",
     {"&Debitorenkonten, alphabetisch sortiert", "Accounts &receivable", "Comptes &d\xE9" "biteur"}},
    {ListChoice::AlleAkt, "AlleAkt", {"&Alle Aktivkonten", "&All asset accounts", "&Tous les comptes actifs"}},
};
const ChoiceEntry kLiabilityEntries[] = {
    {ListChoice::ExklKred, "ExklKred",
     {"&Passiven exkl. Kreditorenkonten", "Liability accounts e&xcl. accounts payable",
      "Comptes passifs &sans comptes cr\xE9" "ancier"}},
    {ListChoice::Kreditoren, "Kreditoren",
     {"&Kreditorenkonten, aphabetisch sortiert", "Accounts &payable", "Comptes &cr\xE9" "ancier"}},
    {ListChoice::AllePass, "AllePass", {"&Alle Passivkonten", "&All liability accounts", "&Tous les comptes passifs"}},
};
// These two go straight onto the menu bar, not into a menu: BuildMenus adds them with a null menu,
// and PlaceIcons measures their leading blanks as it does for the menu titles.
const ChoiceEntry kBarEntries[] = {
    {ListChoice::Aufwand, "Aufwand", {"             A&ufwand", "            &Expense", "                 &D\xE9penses"}},
    {ListChoice::Ertrag, "Ertrag", {"  &Ertrag", "  &Revenue", "&Revenu"}},
};
constexpr Text3 kAktiven{"&Aktiven", "&Assets", "&Actif"};
constexpr Text3 kPassiven{"               &Passiven", "               &Liabilities", "                    &Passif"};
// The closing entry is a bar action as well; it runs Leave, as Esc and the close box do.
constexpr Text3 kZurueck{"         &Schliessen", "    &Cancel", "    A&nnuler"};

// The buttons' icons (Picture1, Picture1a, Picture2, Picture2a, Picture3, Picture4) and keys.
constexpr const char* kIcons[6] = {"assets", "debtors", "liabilities", "creditors", "expense", "revenue"};
// In the same order as kIcons and buttons_. These letters appear only in the tooltips; ListKey
// maps a typed letter through ButtonOfKey.
constexpr char kKeys[6] = {'A', 'D', 'P', 'K', 'U', 'E'};
// The icon of the list shown stands on yellow, the others on grey.
constexpr const char* kShownStyle = "QToolButton { background: #ffff00; border: 1px solid #808080; }";
constexpr const char* kOtherStyle = "QToolButton { background: #c0c0c0; border: 1px solid #808080; }";

constexpr int kNumberTwips = 800; // the number column of a class list at least
// The minimum size of both lists: this many average characters for the name beyond the number
// column, and this many text lines in height.
constexpr int kNameCharacters = 34;
constexpr int kRowsShown = 24;

// Buttons are indexed by their enum value less one, an index that buttons_, kIcons and kKeys
// share.
std::size_t IndexOf(ListButton button) { return static_cast<std::size_t>(button) - 1; }

// Without a horizontal scroll bar, entries must fit the minimum width that BuildWindow sets.
QTreeWidget* MakeList(QWidget* parent, const char* name) {
    QTreeWidget* list = AccountTree(parent, name);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

KontenlisteForm::KontenlisteForm(Session& session, Bookkeeping& books, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session), books_(books), owner_(owner) {
    setObjectName("Kontenliste_Form");
    BuildWindow();
    SetCaptions();
}

KontenlisteForm::~KontenlisteForm() = default;

void KontenlisteForm::BuildWindow() {
    BuildMenus();
    // The icons stand under their menu titles (PlaceIcons), not in a layout.
    iconRow_ = new QWidget(this);
    // NoFocus keeps the focus in the lists, where the key filter acts; the buttons are only
    // clicked.
    for (const ListButton button : kListButtons) {
        const std::size_t i = IndexOf(button);
        auto* b = new QToolButton(iconRow_);
        b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kIcons[i]))));
        b->setIconSize(QSize(32, 32));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, button] { PressButton(button); });
        buttons_[i] = b;
    }
    // The row holds no layout, so its height is fixed to one button's; PlaceIcons positions the
    // buttons inside it.
    iconRow_->setFixedHeight(buttons_[0]->sizeHint().height());

    lists_[0] = MakeList(this, "Kontenliste(1)");
    lists_[1] = MakeList(this, "Kontenliste(2)");
    const QFontMetrics fm = fontMetrics();
    // Twips are 1/1440 inch, rounded to the nearest pixel: at 96 dpi, (800 × 96 + 720) / 1440 = 53
    // pixels, unless seven digits plus 12 pixels come out wider.
    const int numberWidth = std::max((kNumberTwips * std::max(logicalDpiX(), 1) + 720) / 1440,
                                     fm.horizontalAdvance(QStringLiteral("0000000")) + 12);
    lists_[0]->setColumnWidth(0, numberWidth);
    // The numbers in brackets close behind the longest name, where the eye
    // finds them from the name it read.
    lists_[1]->header()->setStretchLastSection(false);
    // In the name-ordered list each column fits its contents, so the bracketed number follows the
    // longest name rather than the list's right edge.
    lists_[1]->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (QTreeWidget* list : lists_) {
        list->setMinimumSize(numberWidth + fm.averageCharWidth() * kNameCharacters, fm.height() * kRowsShown);
        list->installEventFilter(this);
        connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { PickEntry(item); });
    }
    // The name-ordered list stays hidden until FillList shows a choice that is listed by name.
    lists_[1]->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar_);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addWidget(iconRow_);
    layout->addWidget(lists_[0]);
    layout->addWidget(lists_[1]);
}

// Every action starts without text; SetCaptions fills the texts in. choiceActions_ is indexed by
// the ListChoice value, which lets ShowUsable and PlaceIcons reach an action from its choice.
void KontenlisteForm::BuildMenus() {
    menuBar_ = new QMenuBar(this);
    aktiven_ = menuBar_->addMenu(QString());
    aktiven_->setObjectName("Aktiven");
    passiven_ = menuBar_->addMenu(QString());
    passiven_->setObjectName("Passiven");
    auto add = [this](QMenu* menu, const ChoiceEntry& entry) {
        QAction* action = menu != nullptr ? menu->addAction(QString()) : menuBar_->addAction(QString());
        action->setObjectName(QString::fromUtf8(entry.Name));
        const ListChoice choice = entry.Choice;
        connect(action, &QAction::triggered, this, [this, choice] { ShowList(choice); });
        choiceActions_[static_cast<std::size_t>(choice)] = action;
    };
    for (const ChoiceEntry& e : kAssetEntries) add(aktiven_, e);
    for (const ChoiceEntry& e : kLiabilityEntries) add(passiven_, e);
    for (const ChoiceEntry& e : kBarEntries) add(nullptr, e);
    zurueck_ = menuBar_->addAction(QString());
    zurueck_->setObjectName(QString::fromUtf8("Zur\xC3\xBC" "ck"));
    connect(zurueck_, &QAction::triggered, this, [this] { Leave(); });
}

void KontenlisteForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    aktiven_->setTitle(ToQt(Pick(lang, kAktiven)));
    passiven_->setTitle(ToQt(Pick(lang, kPassiven)));
    auto caption = [this, lang](const ChoiceEntry& e) {
        choiceActions_[static_cast<std::size_t>(e.Choice)]->setText(ToQt(Pick(lang, e.Caption)));
    };
    for (const ChoiceEntry& e : kAssetEntries) caption(e);
    for (const ChoiceEntry& e : kLiabilityEntries) caption(e);
    for (const ChoiceEntry& e : kBarEntries) caption(e);
    zurueck_->setText(ToQt(Pick(lang, kZurueck)));
    // The whole menu bar in view: its blanks make it wider than the lists need.
    setMinimumWidth(menuBar_->sizeHint().width());
    setWindowTitle(ToQt(AccountListWindowCaption(lang, shown_)));
}

// What the chart and the opener leave: the debtor and creditor entries of
// a chart without them, and all but expense and revenue for the planning.
void KontenlisteForm::ShowUsable() {
    // A planning request disables the asset and liability menus as a whole. A choice that was
    // shown but is no longer usable falls back to None before OpenFor refills the list.
    const bool planning = request_.Planning;
    for (const ListButton button : kListButtons) {
        QToolButton* b = buttons_[IndexOf(button)];
        b->setVisible(ButtonShown(books_, button, planning));
        const std::string tip = ListCaption(session_.Language, ChoiceOfButton(books_, button));
        // The tooltip is the list's caption followed by its key, for example the asset caption
        // then " (A)".
        b->setToolTip(ToQt(tip) + QStringLiteral(" (%1)").arg(QChar(kKeys[IndexOf(button)])));
    }
    aktiven_->menuAction()->setEnabled(!planning);
    passiven_->menuAction()->setEnabled(!planning);
    for (std::size_t c = 1; c < choiceActions_.size(); ++c)
        choiceActions_[c]->setEnabled(ChoiceUsable(books_, static_cast<ListChoice>(c), planning));
    if (shown_ != ListChoice::None && !ChoiceUsable(books_, shown_, planning)) shown_ = ListChoice::None;
}

// Each menu's icons stand under the text of its title, which the blanks
// before the titles push over them.
void KontenlisteForm::PlaceIcons() {
    const QFontMetrics fm = menuBar_->fontMetrics();
    const auto textLeft = [this, &fm](QAction* title) {
        const QString text = title->text();
        // Counts leading blanks as the caption's length less its length with them removed: "
        // &Ertrag" gives 2.
        const auto blanks = text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        // The left edge of the title's text, past its blanks, in the coordinates of iconRow_ where
        // the buttons are moved.
        return menuBar_->actionGeometry(title).left() + fm.horizontalAdvance(QString(blanks, ' ')) - iconRow_->x();
    };
    // The debtor and creditor buttons have no title of their own; each simply follows the button
    // before it.
    QAction* const titles[6] = {aktiven_->menuAction(), nullptr, passiven_->menuAction(), nullptr,
                                choiceActions_[static_cast<std::size_t>(ListChoice::Aufwand)],
                                choiceActions_[static_cast<std::size_t>(ListChoice::Ertrag)]};
    int right = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Each button starts at its title's text or 4 pixels after the previous button, whichever
        // is further right, so buttons do not overlap: a title at 30 after a button ending at 40
        // puts the next button at 44.
        const int x = titles[i] != nullptr ? std::max(textLeft(titles[i]), right + 4) : right + 4;
        buttons_[i]->move(x, 0);
        right = x + buttons_[i]->sizeHint().width();
    }
}

// The icons are placed from the menu bar's action geometry, so they are placed again on each show
// and each resize.
void KontenlisteForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PlaceIcons();
}

void KontenlisteForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceIcons();
}

void KontenlisteForm::ShowList(ListChoice choice) {
    // A choice that the chart or a planning request rules out is ignored, even when it arrives
    // through a key.
    if (!ChoiceUsable(books_, choice, request_.Planning)) return;
    shown_ = choice;
    FillList();
}

// Both lists cleared; the one of the choice filled from the chart as it is.
void KontenlisteForm::FillList() {
    for (QTreeWidget* list : lists_) list->clear();
    const AccountList accounts = BuildAccountList(books_, shown_);
    // Choices listed by name go into the second tree, name then bracketed number; all others go
    // into the first, number then name. Only the filled tree is left visible.
    QTreeWidget* list = lists_[accounts.ByName ? 1 : 0];
    lists_[0]->setVisible(!accounts.ByName);
    lists_[1]->setVisible(accounts.ByName);
    QList<QTreeWidgetItem*> items;
    for (const AccountListEntry& entry : accounts.Entries) {
        auto* item = new QTreeWidgetItem;
        // An empty entry becomes a blank row with no number stored, so PickEntry reads 0 for it
        // and ignores it.
        if (!entry.IsEmpty()) {
            const QString number = QString::number(entry.Number), name = ToQt(entry.Name);
            // A name keeps three blanks before its number, as the entry is written.
            item->setText(0, accounts.ByName ? name + QStringLiteral("   ") : number);
            item->setText(1, accounts.ByName ? QStringLiteral("(%1)").arg(number) : name);
            item->setData(0, Qt::UserRole, entry.Number);
        }
        items.append(item);
    }
    list->addTopLevelItems(items);
    // The first row is made current so that Enter works at once without a click.
    if (!items.isEmpty()) list->setCurrentItem(items.front());
    ColourIcons();
    setWindowTitle(ToQt(AccountListWindowCaption(session_.Language, shown_)));
    if (isVisible()) list->setFocus();
}

void KontenlisteForm::ColourIcons() {
    // When the shown choice has no button, lit stays empty and every icon gets the grey style.
    const std::optional<ListButton> lit = ButtonOfChoice(shown_);
    for (const ListButton button : kListButtons)
        buttons_[IndexOf(button)]->setStyleSheet(QLatin1String(lit == button ? kShownStyle : kOtherStyle));
}

void KontenlisteForm::PressButton(ListButton button) {
    // A hidden button's letter key does nothing, just as its hidden icon cannot be clicked.
    if (!ButtonShown(books_, button, request_.Planning)) return;
    ShowList(ChoiceOfButton(books_, button));
}

void KontenlisteForm::PickEntry(const QTreeWidgetItem* item) {
    const int number = item != nullptr ? item->data(0, Qt::UserRole).toInt() : 0;
    if (number == 0) return; // the empty entry
    // The posting form keeps the list beside itself for its next account.
    if (request_.Caller != AccountListCaller::PostingForm) HideAndGoHome();
    if (request_.Pick) request_.Pick(number);
}

void KontenlisteForm::OpenFor(QWidget* caller, Request request) {
    request_ = std::move(request);
    caller_ = caller;
    // The window is reparented under the caller's window, or under the owner when there is no
    // caller. It is placed beside that window only when not already visible, so an open list stays
    // where the user moved it.
    QWidget* beside = caller != nullptr ? caller->window() : owner_.data();
    if (beside != nullptr && parentWidget() != beside) setParent(beside, windowFlags());
    SetCaptions();
    ShowUsable();
    FillList();
    if (!isVisible() && beside != nullptr) PlaceBeside(beside);
    setEnabled(true);
    show();
    raise();
    activateWindow();
    // The focus goes to whichever tree FillList left visible, where the key filter handles Enter,
    // Esc and the letters.
    lists_[lists_[1]->isVisible() ? 1 : 0]->setFocus();
}

// The list goes right of the window if its whole frame fits on the available screen, otherwise
// left of it but not past the screen's left edge, top-aligned and kept below the screen's top.
// With a frame spanning 100 to 899 on a 1280-wide screen and a list 500 wide, 1400 > 1280, so x =
// max(0, 100 − 500) = 0.
void KontenlisteForm::PlaceBeside(const QWidget* window) {
    adjustSize();
    const QRect frame = window->frameGeometry();
    const QScreen* screen = window->screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : frame;
    const int width = frameGeometry().width();
    int x = frame.right() + 1;
    if (x + width > room.right() + 1) x = std::max(room.left(), frame.left() - width);
    move(x, std::max(room.top(), frame.top()));
}

void KontenlisteForm::Leave() { HideAndGoHome(); }

// The caller has control again, with the focus where it was; the list goes
// back to the main window until it is opened next.
void KontenlisteForm::HideAndGoHome() {
    // The caller is taken into a local pointer before PutAway; if the caller is gone by then,
    // nothing is raised.
    const QPointer<QWidget> caller = caller_;
    PutAway();
    if (caller) {
        caller->window()->raise();
        caller->window()->activateWindow();
    }
}

bool KontenlisteForm::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the two trees pass through ListKey; keys it does not handle reach the
    // tree as usual.
    if (event->type() == QEvent::KeyPress && (watched == lists_[0] || watched == lists_[1]))
        if (ListKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

// Enter picks the entry under the cursor, as a click does; the letters of
// the buttons press them, where a list would search its entries instead;
// Esc leaves.
bool KontenlisteForm::ListKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        Leave();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const QTreeWidget* list = lists_[lists_[1]->isVisible() ? 1 : 0];
        PickEntry(list->currentItem());
        return true;
    }
    // Any modifier other than Shift or keypad leaves the key to the list, and only a single ASCII
    // character is looked up as a button letter.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    const QString typed = key->text();
    if (typed.size() != 1 || typed[0].unicode() > 0x7F) return false;
    const std::optional<ListButton> button = ButtonOfKey(static_cast<char>(typed[0].unicode()));
    if (!button) return false;
    PressButton(*button);
    return true;
}

void KontenlisteForm::keyPressEvent(QKeyEvent* event) {
    // Covers keys that reach the window itself rather than one of the trees.
    if (ListKey(event)) return;
    QWidget::keyPressEvent(event);
}

// The close box leaves the list as Zurück does.
void KontenlisteForm::closeEvent(QCloseEvent* event) {
    // Ignoring the close keeps the window alive for reuse; Leave only hides it.
    event->ignore();
    Leave();
}

// Another of the program's windows than the posting form taking the focus
// puts the list away; the posting form keeps it beside itself.
void KontenlisteForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // LostFocus runs later from the event loop, not inside the change event, and checks visibility
    // and the active window again itself.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        QTimer::singleShot(0, this, [this] { LostFocus(); });
}

void KontenlisteForm::LostFocus() {
    const QWidget* active = QApplication::activeWindow();
    // With no active window of this program, or with this one active again, the list stays.
    if (!isVisible() || active == nullptr || active == this) return;
    if (request_.Caller == AccountListCaller::PostingForm && caller_ && active == caller_->window()) return;
    PutAway();
}

// The window goes back under the owner, where AccountListOf finds it for the next ShowAccountList.
void KontenlisteForm::PutAway() {
    hide();
    setEnabled(true);
    if (owner_ && parentWidget() != owner_) setParent(owner_, windowFlags());
}

// The window is found by its object name among all of the owner's children, which is why
// UnloadAccountList clears that name.
KontenlisteForm* AccountListOf(QWidget* owner) {
    return owner != nullptr ? owner->findChild<KontenlisteForm*>("Kontenliste_Form") : nullptr;
}

KontenlisteForm* ShowAccountList(Session& session, Bookkeeping& books, QWidget* owner, QWidget* caller,
                                 KontenlisteForm::Request request) {
    KontenlisteForm* list = AccountListOf(owner);
    // The first request under an owner creates the window; every later request reuses it.
    if (list == nullptr) list = new KontenlisteForm(session, books, owner);
    list->OpenFor(caller, std::move(request));
    return list;
}

void UnloadAccountList(QWidget* owner) {
    if (KontenlisteForm* list = AccountListOf(owner)) {
        list->hide();
        list->setObjectName(QString()); // gone for AccountListOf at once
        // Deletion waits for the event loop; clearing the name first makes a ShowAccountList in
        // the meantime create a new window.
        list->deleteLater();
    }
}

} // namespace velmora::ui
