#pragma once
// Options > Password: defines, changes or removes the bookkeeping's
// password (typed twice); the structure file and every posting text are
// then re-encoded with the new key.
#include "model/ui_language.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;

namespace velmora {
struct Bookkeeping;
class PasswordDefinition;
struct Session;
}

namespace velmora::ui {

class PassWDefForm : public QDialog {
    Q_OBJECT
public:
    PassWDefForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);
    ~PassWDefForm() override;

private:
    void Enter();

    Session& session_;
    Bookkeeping& books_;
    std::unique_ptr<PasswordDefinition> definition_;
    QLabel* prompt_;
    QLineEdit* field_;
};

} // namespace velmora::ui
