#pragma once
// File > Exporting of data (FileExportForm): the separator between the
// fields, quotes around texts, the character set; OK asks for the file
// (the report's name proposed in the program folder) and writes it, and
// the window stays for another export until it is closed. The choices are
// kept while the program runs.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QDialog>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {
struct Bookkeeping;
struct ExportOptions;
struct ExportSubject;
struct Listing;
struct Session;
} // namespace velmora

namespace velmora::ui {

class FileExportForm : public QDialog {
    Q_OBJECT
public:
    // The file as the user chooses it in the save dialog ("" when cancelled).
    struct Hooks {
        std::function<QString(const QString& proposedPath)> ChooseFile;
    };

    // `listing`: the report a window built for `subject` (nullptr for the
    // chart, the memos and every account's sheet); it must outlive the window.
    FileExportForm(Session& session, Bookkeeping& books, ExportOptions& options, const ExportSubject& subject,
                   const Listing* listing, QWidget* parent = nullptr);
    ~FileExportForm() override;
    void SetHooks(Hooks hooks);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowOptions();
    void SeparatorChosen(int id);
    void CustomChanged(const QString& text);
    void EnableOk();
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    ExportOptions& options_;
    std::unique_ptr<ExportSubject> subject_;
    const Listing* listing_;
    Hooks hooks_;
    QButtonGroup* separators_ = nullptr;
    QLineEdit* custom_ = nullptr;
    QLabel* customLabel_ = nullptr;
    QCheckBox* quotes_ = nullptr;
    QRadioButton* ansi_ = nullptr;
    QRadioButton* dos_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* written_ = nullptr;
};

} // namespace velmora::ui
