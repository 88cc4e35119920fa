#pragma once
// File > Importing of data (FileImportForm): the note on the file format,
// OK to choose a file and import it, then I1, and I2 offering the log of
// the refused lines in the desktop's text editor.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QDialog>
#include <functional>

namespace velmora {
struct Bookkeeping;
struct Session;
class StaleViews;
} // namespace velmora

namespace velmora::ui {

class FileImportForm : public QDialog {
    Q_OBJECT
public:
    // The file to import as the user chooses it ("" when cancelled), and
    // how the log is shown (false when it could not be).
    struct Hooks {
        std::function<QString(const QString& folder)> ChooseFile;
        std::function<bool(const QString& path)> ShowLog;
    };

    FileImportForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent = nullptr);
    void SetHooks(Hooks hooks);

signals:
    // Postings were entered: the main window's status line counts them.
    void postingsImported();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    StaleViews& views_;
    Hooks hooks_;
};

} // namespace velmora::ui
