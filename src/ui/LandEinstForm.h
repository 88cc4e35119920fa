#pragma once
// Options > Regional settings: the date order and separator, the decimal
// and the grouping character, with a date and an amount shown as they will
// look. OK keeps them in our win.ini and takes them into use at once.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QDialog>

class QComboBox;
class QLabel;

namespace velmora {
struct Bookkeeping;
struct RegionalSettings;
struct Session;
} // namespace velmora

namespace velmora::ui {

class LandEinstForm : public QDialog {
    Q_OBJECT
public:
    LandEinstForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);

    // What the fields say now.
    RegionalSettings Chosen() const;

private:
    void ShowPreview();
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    QComboBox* order_ = nullptr;
    QComboBox* dateSeparator_ = nullptr;
    QComboBox* decimal_ = nullptr;
    QComboBox* grouping_ = nullptr;
    QLabel* datePreview_ = nullptr;
    QLabel* amountPreview_ = nullptr;
};

} // namespace velmora::ui
