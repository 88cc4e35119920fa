#pragma once
// The period dialog: name, accounting period, header line of the printouts
// and the strict-rules option of a bookkeeping; also the year-end carry
// forward. The window only shows what the PeriodDialog in the shell decides.
#include "model/callers.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace velmora {
struct Bookkeeping;
class PeriodDialog;
struct PeriodDialogResult;
struct Session;
}

namespace velmora::ui {

class BuchperiodeForm : public QDialog {
    Q_OBJECT
public:
    enum class Use { NewOrChange, CarryForward };

    BuchperiodeForm(Session& session, Bookkeeping& books, Use use, ReturnForm returnForm,
                    QWidget* parent = nullptr);
    ~BuchperiodeForm() override;

    // Width of a text in twips, in the font the header line is printed in.
    static int HeaderTwips(const std::string& text1252);

signals:
    // The dialog closed; where to go on: see AfterPeriodDialog.
    void finishedWith(int next, bool enterDuePeriodicPostings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildWindow();
    void Fill();
    void SetCaptions();
    void ShowStrict();
    void PressOk();
    void PressCancel();
    void Finish(const PeriodDialogResult& result);

    Session& session_;
    std::unique_ptr<PeriodDialog> dialog_;
    QLabel* labels_[8] = {};
    QLineEdit* name_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* detail_ = nullptr;
    QCheckBox* strict_ = nullptr;
    QLabel* label8_ = nullptr;
};

} // namespace velmora::ui
