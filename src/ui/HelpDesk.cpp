/*
 * Catches F1 for the whole application: the filter installed in the constructor, if an application
 * object exists, sees every key press before any widget does. From the widget that got the key it
 * walks up to the nearest object carrying a topic that SetHelpTopic stored, and hands that topic
 * to ShowHelp. ShowHelp always notes the topic but calls the opener only once one has been set.
 */
#include "ui/HelpDesk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace velmora::ui {
namespace {

constexpr const char* kTopicProperty = "velmoraHelpTopic";

} // namespace

HelpDesk::HelpDesk() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

HelpDesk::~HelpDesk() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

void HelpDesk::ShowHelp(long topic) {
    helpTopic_ = topic;
    if (!opener_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    opener_(topic);
    QApplication::restoreOverrideCursor();
}

void HelpDesk::ShowHelpForKey(int key, long topic) {
    if (key == Qt::Key_F1) ShowHelp(topic);
}

void HelpDesk::SetHelpTopic(QWidget& window, long topic) {
    window.setProperty(kTopicProperty, QVariant::fromValue(static_cast<qlonglong>(topic)));
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1) return false;
    // The key arrives once per widget up the chain; take it where it starts.
    for (QObject* o = watched; o != nullptr; o = o->parent()) {
        const QVariant topic = o->property(kTopicProperty);
        if (topic.isValid()) {
            ShowHelpForKey(key->key(), static_cast<long>(topic.toLongLong()));
            return true;
        }
        // The walk ends at the first window, so a window without a topic of its own never borrows
        // one from the window it sits in, and the key goes on to the widget.
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
    }
    return false;
}

} // namespace velmora::ui
