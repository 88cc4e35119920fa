#pragma once
// Memo_Form: the one window in which a memo is written, changed or
// deleted, for a posting (with its open-item box) or for an account's
// planning, whichever view opened it. The rules are the MemoEditor's in
// src/posting; the window shows them.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include <QDialog>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {
class MemoEditor;
struct MemoOutcome;
struct Session;
struct Bookkeeping;
enum class MemoCaller : std::uint8_t;
}

namespace velmora::ui {

class MemoForm : public QDialog {
    Q_OBJECT
public:
    MemoForm(Session& session, MemoEditor& editor, QWidget* parent = nullptr);

    // After the window closed: what OK, Löschen or Abbrechen did.
    const MemoOutcome& Outcome() const { return *outcome_; }

    // The memo of the stored posting `number`, from a view that shows
    // postings (the account sheet, the search, the journal): the posting's
    // record gets its new flag at once. The flag when it changed, nothing
    // when it did not.
    static std::optional<std::string> EditPostingMemo(Session& session, Bookkeeping& bk, MemoCaller caller,
                                                      std::int32_t number, QWidget* parent);

    // The planning memo of the account at chart position `position`, from
    // the planning window or an overview: true when the account's memo
    // flag changed (the structure is marked dirty).
    static bool EditPlanningMemo(Session& session, Bookkeeping& bk, MemoCaller caller, int position, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Sync();
    void TextEdited();
    void Finish(const MemoOutcome& outcome);

    Session& session_;
    void Print();
    MemoEditor& editor_;
    std::shared_ptr<MemoOutcome> outcome_;
    QPlainTextEdit* text_;
    QCheckBox* openItem_;
    QLabel* notice_;
    QPushButton *ok_, *delete_, *print_, *cancel_;
    QString accepted_; // the text as the memo keeps it so far
    bool syncing_ = false;
};

} // namespace velmora::ui
