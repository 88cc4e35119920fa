#pragma once
// The two small windows every long operation keeps up while it runs: the
// message window (a dark borderless strip with one line of text) and the
// progress window (a caption and a bar). Core operations reach them through
// the StatusWindow interface and never see Qt.
#include "model/prompter.h"

#include <QFrame>
#include <QWidget>
#include <memory>

class QLabel;
class QProgressBar;

namespace velmora::ui {

class MessageWindow : public QFrame {
    Q_OBJECT
public:
    MessageWindow();
    void SetText(const QString& text);
    QString Text() const;

private:
    QLabel* text_;
};

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow();
    void SetCaption(const QString& caption);
    // 0..1 of the bar's full width.
    void SetShare(double share);
    double Share() const;

private:
    QLabel* caption_;
    QProgressBar* bar_;
};

class QtStatusWindow : public StatusWindow {
public:
    QtStatusWindow();
    ~QtStatusWindow() override;

    void ShowMessage(const std::string& text) override;
    void HideMessage() override;
    void ShowProgress(const std::string& caption) override;
    void StepProgress(long i, long n) override;
    void FinishProgress() override;
    void HideProgress() override;

    MessageWindow& Messages() { return *message_; }
    ProgressWindow& Progress() { return *progress_; }

private:
    std::unique_ptr<MessageWindow> message_;
    std::unique_ptr<ProgressWindow> progress_;
};

} // namespace velmora::ui
