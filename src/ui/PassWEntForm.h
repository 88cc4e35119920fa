#pragma once
// The password entry when a protected bookkeeping is opened: asks until the
// password verifies against the structure file's key line or the user
// cancels.
#include "model/scrambling_key.h"
#include "model/ui_language.h"

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace velmora {
class Prompter;
}

namespace velmora::ui {

class PassWEntForm : public QDialog {
    Q_OBJECT
public:
    PassWEntForm(UiLanguage lang, Prompter& prompter, std::string keyLine, QWidget* parent = nullptr);

    // The scrambling key once the password verified; nothing until then.
    const std::optional<ScramblingKey>& Key() const { return key_; }

    // Shows the window modally; the key, or nothing when cancelled.
    static std::optional<ScramblingKey> Ask(UiLanguage lang, Prompter& prompter, const std::string& keyLine,
                                            QWidget* parent);

private:
    void TryPassword();

    UiLanguage lang_;
    Prompter& prompter_;
    std::string keyLine_;
    QLineEdit* field_;
    std::optional<ScramblingKey> key_;
};

} // namespace velmora::ui
