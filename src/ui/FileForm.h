#pragma once
// The list of bookkeepings: where a bookkeeping is chosen and opened, and
// where a new one is begun.
#include "model/scrambling_key.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QListWidget;
class QPushButton;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class FileForm : public QDialog {
    Q_OBJECT
public:
    // Asks for the password of a protected bookkeeping: the key, or nothing.
    using PasswordAsker = std::function<std::optional<ScramblingKey>(const std::string& keyLine)>;

    FileForm(Session& session, Bookkeeping& books, PasswordAsker askPassword, QWidget* parent = nullptr);

    // Entries that need windows of their own; disabled while unset.
    void SetNewBookkeepingStarter(std::function<void()> start);
    void SetClientsOpener(std::function<void()> open);

    // Reads the folder again and preselects the entry LASTSYS.NAM names.
    void Refresh();
    // Opens the selected entry; nothing happens without a selection.
    void OpenSelected();

signals:
    // A bookkeeping was opened; the list has closed.
    void bookkeepingOpened();
    // The list became active: the main window's status line is emptied.
    void listActivated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    Session& session_;
    Bookkeeping& books_;
    PasswordAsker askPassword_;
    QListWidget* list_;
    QPushButton* open_;
    QPushButton* newBooks_;
    QPushButton* clients_;
    std::function<void()> startNew_;
    std::function<void()> openClients_;
};

} // namespace velmora::ui
