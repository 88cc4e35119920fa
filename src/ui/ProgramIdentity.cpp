/*
 * Builds the block that identifies the program: a 64-pixel icon on the left, aligned to the top,
 * beside a column with the program name in a large bold font, the kind of program in the chosen
 * language, and the version. The returned widget belongs to `parent`, and its child labels belong
 * to the block.
 */
#include "ui/ProgramIdentity.h"

#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kWhatItIs{"Doppelte Buchhaltung", "Double-entry bookkeeping", "Comptabilit\xE9 en partie double"};
constexpr Text3 kVersion{"Version ", "Version ", "Version "};

} // namespace

QWidget* NewProgramIdentity(UiLanguage lang, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* icon = new QLabel(block);
    icon->setObjectName("Picture1");
    icon->setPixmap(QIcon(":/icons/velmora.svg").pixmap(64, 64));

    auto* name = new QLabel("Velmora", block);
    name->setObjectName("ProgramName");
    QFont big = name->font();
    // The name is 2.2 times the label's normal point size.
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    name->setFont(big);

    auto* what = new QLabel(ToQt(Pick(lang, kWhatItIs)), block);
    what->setObjectName("ProgramKind");
    // The version number comes from the VELMORA_VERSION macro, appended after the translated word.
    auto* version = new QLabel(ToQt(Pick(lang, kVersion)) + QStringLiteral(VELMORA_VERSION), block);
    version->setObjectName("ProgramVersion");

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(name);
    texts->addWidget(what);
    texts->addWidget(version);
    auto* layout = new QHBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(18);
    layout->addWidget(icon, 0, Qt::AlignTop);
    // Stretch 1 gives the text column any extra width, so the icon keeps its size.
    layout->addLayout(texts, 1);
    return block;
}

} // namespace velmora::ui
