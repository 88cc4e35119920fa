#include "ui/MainMenu.h"
#include "ui/QtText.h"

#include <QMdiArea>
#include <QtTest>

using namespace velmora::ui;

class TstMainMenu : public QObject {
    Q_OBJECT
private slots:
    void holdsAWorkspaceForChildWindows() {
        MainMenu window;
        QVERIFY(window.Workspace() != nullptr);
        QCOMPARE(window.centralWidget(), window.Workspace());
    }
    void convertsBookTextsBothWays() {
        const std::string text = "Gr\xFC\xDF" "e \x80 \x9C";
        QCOMPARE(ToQt(text), QString::fromUtf8("Grüße € œ"));
        QCOMPARE(FromQt(ToQt(text)).value(), text);
        QVERIFY(!FromQt(QString::fromUtf8("日本")).has_value());
    }
};

QTEST_MAIN(TstMainMenu)
#include "tst_mainmenu.moc"
