#include "ui/Controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace velmora::ui {

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* EntryField(QWidget* parent, const char* name, int maxLength) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromUtf8(name));
    f->setMaxLength(maxLength);
    return f;
}

} // namespace velmora::ui
