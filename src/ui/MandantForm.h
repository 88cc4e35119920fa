#pragma once
// MandantForm: the clients ("Mandanten") and their bookkeepings. A client
// is made, renamed, deleted or searched for, bookkeepings of the program
// directory are assigned to it or taken off, its address and comment are
// kept, and one of its bookkeepings is opened. What each button does to the
// client file is the core's (shell/client_list); opening is the caller's,
// through the hook given, so that the main window opens the bookkeeping as
// it opens any other.
// Only declarations of the core types here (moc of Qt 6.4 cannot read the
// model's C++20 headers).
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace velmora {
class ClientList;
struct Session;
}

namespace velmora::ui {

class MandantForm : public QDialog {
    Q_OBJECT
public:
    // Opens the structure file ("DEMO.vlm") with the main window's opening
    // sequence; true when the bookkeeping is open. The window then closes.
    using OpenHook = std::function<bool(const std::string& fileName)>;
    // The input box: the answer, empty when cancelled.
    using InputAsker = std::function<QString(const QString& title, const QString& prompt, const QString& preset)>;

    MandantForm(Session& session, OpenHook open, QWidget* parent = nullptr);
    ~MandantForm() override;

    // Tests answer the input boxes here; the window asks with QInputDialog.
    void SetInputAsker(InputAsker ask);

    // The buttons, as the user presses them.
    void NewClient();
    void RenameClient();
    void DeleteClient();
    void SearchClient();
    void ShowFileList();
    void RemoveBook();
    void OpenSelected();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Esc, Abbrechen and the close box: the window closes without saving.
    void reject() override;

private:
    void BuildWindow();
    void SetCaptions();
    void Connect();
    void ShowAll();
    void ShowClientFields();
    void ShowButtons();
    void ClientChosen(int row);
    void BookChosen(int row);
    void FileChosen(QListWidgetItem* item);
    void HideFileList();
    void TakeFields();
    void SaveClient();
    void SetField(QPlainTextEdit* field, QString& accepted, const std::string& stored);
    void FieldEdited(QPlainTextEdit* field, QString& accepted);
    QString Ask(const QString& title, const QString& prompt, const QString& preset = QString());

    Session& session_;
    std::unique_ptr<ClientList> clients_;
    OpenHook open_;
    InputAsker ask_;

    QLabel *label1_ = nullptr, *label2_ = nullptr, *label3_ = nullptr, *label4_ = nullptr;
    QListWidget* mandList_ = nullptr;
    QListWidget* buchhList_ = nullptr;
    QListWidget* file1_ = nullptr;
    QPlainTextEdit* adresse_ = nullptr;
    QPlainTextEdit* bemerkungen_ = nullptr;
    QPushButton *oeffnen_ = nullptr, *suchen_ = nullptr, *abbrechen_ = nullptr, *hilfe_ = nullptr;
    QPushButton *buchhEntfernen_ = nullptr, *zuweisen_ = nullptr, *neu_ = nullptr, *aendern_ = nullptr,
                *loeschen_ = nullptr;

    QString acceptedAddress_; // the fields' texts as the record can keep them
    QString acceptedComment_;
    bool filling_ = false;    // the window fills its lists and fields itself
    bool closing_ = false;
};

} // namespace velmora::ui
