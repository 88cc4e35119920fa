#pragma once
// File > Backup (SichernForm): the folder to back the open bookkeeping up
// into (removable media offered first, any folder chosen), and OK to copy
// its files into a new backup folder there.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

class QComboBox;
class QPushButton;

namespace velmora {
struct Bookkeeping;
struct Session;
} // namespace velmora

namespace velmora::ui {

class SichernForm : public QDialog {
    Q_OBJECT
public:
    // target: the folder chosen last while the program runs; it is set
    // to the folder chosen now.
    SichernForm(Session& session, Bookkeeping& books, std::filesystem::path& target, QWidget* parent = nullptr);
    // Choosing a folder with the folder dialog (tests answer it).
    void SetFolderChooser(std::function<QString(const QString& start)> choose) { choose_ = std::move(choose); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChooseFolder();
    void TakeTarget(const QString& folder);
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    std::filesystem::path& target_;
    QComboBox* combo_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::function<QString(const QString& start)> choose_;
};

// The mounted removable media of the user (/run/media/$USER/*, /media/$USER/*).
std::vector<std::filesystem::path> RemovableMedia();

} // namespace velmora::ui
