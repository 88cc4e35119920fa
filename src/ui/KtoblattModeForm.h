#pragma once
// The account sheet's option (KtoblattMode_Form): whether the sheet asks
// to recalculate when postings changed under it. A click on an option
// takes effect at once; OK and Abbrechen only close the dialog.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class KtoblattModeForm : public QDialog {
    Q_OBJECT
public:
    KtoblattModeForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);

private:
    Bookkeeping& books_;
    QGroupBox* frame1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

// Optionen_Kontoblatt: the option dialog, modal over `parent`.
void ShowSheetOptions(Session& session, Bookkeeping& books, QWidget* parent);

} // namespace velmora::ui
