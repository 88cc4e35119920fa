/*
 * Makes a small window of a bold progress label and a cancel button. The report calls ShowProgress
 * between steps and reads Cancelled to decide when to stop.
 */
#include "ui/DruckAbbrForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::ui {

DruckAbbrForm::DruckAbbrForm(const QString& caption, const QString& cancel, QWidget* parent) : QDialog(parent) {
    setObjectName("DruckAbbrForm");
    setWindowTitle(caption);
    progress_ = new QLabel(this);
    progress_->setObjectName("Fortschritt");
    progress_->setMinimumWidth(360);
    QFont bold = progress_->font();
    bold.setBold(true);
    progress_->setFont(bold);
    cancel_ = new QPushButton(cancel, this);
    cancel_->setObjectName("Abbrechen");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progress_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    // Without auto-filling, the window would not paint the palette's background colour.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x40, 0x40));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    // The flag is never reset. The button is disabled after the first click, so further clicks do
    // nothing.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        cancel_->setEnabled(false);
    });
}

void DruckAbbrForm::ShowProgress(const QString& text) {
    progress_->setText(text);
    // The events are processed here because the report draws in the same thread. Otherwise a click
    // on Abbrechen would only be seen after the report had finished.
    QApplication::processEvents();
}

} // namespace velmora::ui
