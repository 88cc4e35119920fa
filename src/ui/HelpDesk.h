#pragma once
// F1 and the "Hilfe" buttons of every window. Each window names its help
// topic once (SetHelpTopic); F1 anywhere in it, before any control sees the
// key, asks for that topic. The nearest window around the focus wins, so a
// child window's topic goes before the main window's.
#include <QObject>
#include <functional>

class QWidget;

namespace velmora::ui {

// Topic 0 opens the help index.
inline constexpr long kHelpIndexTopic = 0;

class HelpDesk : public QObject {
    Q_OBJECT
public:
    HelpDesk();
    ~HelpDesk() override;

    // Notes the topic and opens the help window on it (the index for 0).
    void ShowHelp(long topic);
    // ShowHelp when the key is F1.
    void ShowHelpForKey(int key, long topic);
    long HelpTopic() const { return helpTopic_; }

    // Until the help windows exist, asking for help only notes the topic.
    void SetHelpWindowOpener(std::function<void(long topic)> opener) { opener_ = std::move(opener); }

    static void SetHelpTopic(QWidget& window, long topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long helpTopic_ = kHelpIndexTopic;
    std::function<void(long)> opener_;
};

} // namespace velmora::ui
