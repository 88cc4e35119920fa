/*
 * Creates a named push button with auto-default off, parented to the caller's widget.
 */
#include "ui/UiHelpers.h"

#include <QPushButton>

namespace velmora::ui {

QPushButton* NewButton(QWidget* parent, const QString& name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace velmora::ui
