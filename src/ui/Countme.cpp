#include "ui/Countme.h"

#include "page_tools/page_tools.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "ui/guard.h"

#include <QListWidget>
#include <QPushButton>

namespace quorle::ui {

Countme::Countme(TextFiles& files, DataSet dataSet, QWidget* parent)
    : QWidget(parent, Qt::Window), files_(files), dataSet_(std::move(dataSet))
{
    setObjectName(QStringLiteral("Countme"));
    setWindowTitle(QStringLiteral("Count entries"));
    setFixedSize(twips(4245), twips(2400));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Wide enough that the heading row's "Pages" stands clear of the scroll
    // bar in a monospaced font of today; the list grows into the gap before
    // the buttons.
    List1->setGeometry(twips(360), twips(120), twips(2952), twips(1815));
    List1->setFont(fontByFace("Courier", 9.75));
    List1->setUniformItemSizes(true);
    // A row wider than the list is clipped, not shortened with an ellipsis.
    List1->setTextElideMode(Qt::ElideNone);

    Command1 = new QPushButton(QStringLiteral("Count"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(3480), twips(240), twips(612), twips(492));
    Command2 = new QPushButton(QStringLiteral("Quit"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips(3480), twips(1680), twips(612), twips(492));

    connect(Command1, &QPushButton::clicked, this, &Countme::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Countme::Command2_Click);

    List1->setAccessibleName(QStringLiteral("Report"));
    List1->setAccessibleDescription(
        QStringLiteral("Lines and pages of each page file and the total, one report per count"));
    Command1->setAccessibleName(QStringLiteral("Count"));
    Command1->setAccessibleDescription(QStringLiteral("Counts the page files into the report"));
    Command2->setAccessibleName(QStringLiteral("Quit"));
    Command2->setAccessibleDescription(QStringLiteral("Hides this window; the report stays"));
}

Countme::~Countme() = default;

void Countme::Command1_Click()
{
    guarded([this] {
        countReport(files_, dataSet_,
                    [this](const std::string& row) { List1->addItem(toQString(row)); });
    });
}

void Countme::Command2_Click()
{
    hide();
}

} // namespace quorle::ui
