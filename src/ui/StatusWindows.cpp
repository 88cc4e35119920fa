/*
 * Two small top-level windows report on long operations, and QtStatusWindow drives them. One is a
 * frameless message window with an hourglass and bold text; the other is a progress window with a
 * caption and a bar of 1000 steps. Each show or step centres or updates its window and forces a
 * paint before returning, because the caller's work blocks the event loop afterwards.
 * QtStatusWindow owns both windows for its whole life and only hides them between uses.
 */
#include "ui/StatusWindows.h"

#include "shell/progress.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace velmora::ui {
namespace {

// A share maps to steps of a tenth of a percent: share 0.4567 gives lround(456.7) = 457.
constexpr int kBarSteps = 1000;

// The screen the user is looking at: that of the active window, else the primary one.
QRect ScreenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->screen() != nullptr) {
        screen = active->screen();
    }
    // With no screen at all, a 1024x768 area at the origin is used.
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CentreOnScreen(QWidget& window) {
    window.adjustSize();
    const QRect area = ScreenArea();
    // Example: area 1920x1040 at 0,0 and a window of 400x100 give centres (959,519) and (199,49),
    // so the window moves to (760,470).
    window.move(area.center() - window.rect().center());
}

// The window is shown before the operation blocks the event loop: it must be
// painted now, or the user would see nothing until the work is done.
void PaintNow(QWidget& window) {
    window.show();
    window.raise();
    window.repaint();
    // Paint and layout events run now, while clicks and keys are left for later, so the user
    // cannot start anything in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Parentless, frameless and kept on top, so it floats above every window of the program.
MessageWindow::MessageWindow() : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("MessageWindow");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x20, 0x2a, 0x3a));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFrameShape(QFrame::Box);

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    picture->setPixmap(QIcon(":/icons/hourglass.svg").pixmap(32, 32));
    text_ = new QLabel(this);
    text_->setObjectName("Label1");
    QFont bold = text_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    text_->setFont(bold);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 24, 12);
    layout->setSpacing(14);
    layout->addWidget(picture);
    layout->addWidget(text_, 1);
}

void MessageWindow::SetText(const QString& text) { text_->setText(text); }
QString MessageWindow::Text() const { return text_->text(); }

// Only a title hint is given with CustomizeWindowHint, so the title bar has no buttons to close
// the window during an operation.
ProgressWindow::ProgressWindow() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ProgressWindow");
    caption_ = new QLabel(this);
    caption_->setObjectName("Label1");
    bar_ = new QProgressBar(this);
    bar_->setObjectName("Bar");
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(320);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->addWidget(caption_);
    layout->addWidget(bar_);
}

void ProgressWindow::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    caption_->setText(caption);
}

void ProgressWindow::SetShare(double share) {
    bar_->setValue(static_cast<int>(std::lround(share * kBarSteps)));
}

// This reads back the rounded step, so a share of 0.4567 reads as 0.457.
double ProgressWindow::Share() const { return static_cast<double>(bar_->value()) / kBarSteps; }

QtStatusWindow::QtStatusWindow()
    : message_(std::make_unique<MessageWindow>()), progress_(std::make_unique<ProgressWindow>()) {}

QtStatusWindow::~QtStatusWindow() = default;

void QtStatusWindow::ShowMessage(const std::string& text) {
    message_->SetText(ToQt(text));
    CentreOnScreen(*message_);
    PaintNow(*message_);
}

void QtStatusWindow::HideMessage() { message_->hide(); }

void QtStatusWindow::ShowProgress(const std::string& caption) {
    progress_->SetCaption(ToQt(caption));
    // Starting at zero keeps a reused window from showing the last operation's bar.
    progress_->SetShare(0.0);
    CentreOnScreen(*progress_);
    PaintNow(*progress_);
}

void QtStatusWindow::StepProgress(long i, long n) {
    // When ProgressBarShare gives no share for this step, the bar is left unchanged and nothing is
    // repainted, so not every step costs a paint.
    if (auto share = ProgressBarShare(i, n)) {
        progress_->SetShare(*share);
        PaintNow(*progress_);
    }
}

void QtStatusWindow::FinishProgress() {
    // Fills the bar whatever the last step was, and paints it before the caller continues.
    progress_->SetShare(1.0);
    PaintNow(*progress_);
}

// The windows are hidden, not destroyed, and are reused by the next show.
void QtStatusWindow::HideProgress() { progress_->hide(); }

} // namespace velmora::ui
