#pragma once
// Kontenliste_Form, the account picker that the posting form, the account
// sheet's selection dialog and the journal open beside themselves: the
// detail accounts of one class, or the debtors or creditors by name, chosen
// by six buttons, their keys and the menus. Picking an account hands its
// number to the opener, which puts it into the field that asked. The lists
// come from the core (chart/account_list); the window holds widget wiring.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "model/callers.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {
struct Bookkeeping;
struct Session;
enum class ListChoice : std::uint8_t;
enum class ListButton : std::uint8_t;
}

namespace velmora::ui {

class KontenlisteForm : public QWidget {
    Q_OBJECT
public:
    // What the opener tells the list.
    struct Request {
        velmora::AccountListCaller Caller = velmora::AccountListCaller::None;
        // The account planning takes expense and revenue accounts only.
        bool Planning = false;
        // Hands the picked number to the field that asked; empty: nothing is handed over.
        std::function<void(std::int32_t number)> Pick;
    };

    KontenlisteForm(Session& session, Bookkeeping& books, QWidget* owner);
    ~KontenlisteForm() override;

    // Shows the list beside the caller's window, for that caller.
    void OpenFor(QWidget* caller, Request request);
    // As the buttons and menu entries do; a list the opener does not allow
    // stays as it is.
    void ShowList(ListChoice choice);
    ListChoice Shown() const { return shown_; }
    velmora::AccountListCaller Caller() const { return request_.Caller; }
    // Zurück and Esc: the caller has control again; the list is hidden.
    void Leave();
    // Hidden, back with the main window, without handing control to the
    // caller: the caller has gone.
    void PutAway();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildWindow();
    void BuildMenus();
    void SetCaptions();
    void ShowUsable();
    void FillList();
    void ColourIcons();
    void PlaceIcons();
    void PressButton(ListButton button);
    bool ListKey(QKeyEvent* key);
    void PickEntry(const QTreeWidgetItem* item);
    void PlaceBeside(const QWidget* window);
    void HideAndGoHome();
    void LostFocus();

    Session& session_;
    Bookkeeping& books_;
    QPointer<QWidget> owner_;  // keeps the list while no caller has it beside itself
    QPointer<QWidget> caller_;
    Request request_;
    ListChoice shown_{};

    QMenuBar* menuBar_ = nullptr;
    QMenu* aktiven_ = nullptr;
    QMenu* passiven_ = nullptr;
    std::array<QAction*, 9> choiceActions_{}; // by ListChoice; [0] unused
    QAction* zurueck_ = nullptr;
    QWidget* iconRow_ = nullptr;
    std::array<QToolButton*, 6> buttons_{};   // Command1 .. Command6
    std::array<QTreeWidget*, 2> lists_{};     // Kontenliste(1) by class, Kontenliste(2) by name
};

// The one account list of the main window `owner`, made when first asked
// for; it stands beside `caller` (the posting form, the selection dialog,
// the journal) for as long as it is open.
KontenlisteForm* ShowAccountList(Session& session, Bookkeeping& books, QWidget* owner, QWidget* caller,
                                 KontenlisteForm::Request request);
// The list, wherever it stands, or nullptr when none is loaded.
KontenlisteForm* AccountListOf(QWidget* owner);
// Unloads the list, so that it is rebuilt from the chart as it is next
// time (the chart changed, other books were opened).
void UnloadAccountList(QWidget* owner);

} // namespace velmora::ui
