#pragma once
// Textmode_Form, the options of the posting form: insert or overtype mode
// for typing, and whether a posting needs a text. Each choice takes effect
// at once; the structure file keeps it when the window closes.
// Only declarations of the core types here: moc of Qt 6.4 cannot read the
// C++20 headers (<compare>) that the model uses.
#include <QDialog>

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class TextmodeForm : public QDialog {
    Q_OBJECT
public:
    TextmodeForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);

protected:
    void done(int result) override;

private:
    Session& session_;
    Bookkeeping& books_;
};

// Optionen_Buchungsformular: the options, modal over parent.
void ShowPostingFormOptions(Session& session, Bookkeeping& books, QWidget* parent);

} // namespace velmora::ui
