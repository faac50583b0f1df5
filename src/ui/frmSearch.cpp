#include "ui/frmSearch.h"

#include "engine/skeleton.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "ui/guard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace quorle::ui {

frmSearch::frmSearch(WorkingState& state, TextFiles& files, std::string programFolder,
                     QWidget* parent, Toolkit* toolkit)
    : QWidget(parent, Qt::Window), state_(state), files_(files),
      programFolder_(std::move(programFolder))
{
    if (!toolkit) {
        ownToolkit_ = std::make_unique<QtToolkit>(this);
        toolkit = ownToolkit_.get();
    }
    toolkit_ = toolkit;

    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(twips(3750), twips(5850));

    // No control sets a font: all take the window's, the toolkit's default
    // of the form's era, as the other windows' default-font controls do.
    setFont(fontByFace("MS Sans Serif", 8));
    Text1 = new QLineEdit(QStringLiteral("Text1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(240), twips(360), twips(2292), twips(492));
    Text1->installEventFilter(this);

    Text2 = new QLineEdit(QStringLiteral("Text2"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twips(240), twips(960), twips(2292), twips(372));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twips(240), twips(1560), twips(2292), twips(2790));

    setTabOrder(Text1, List1);
    setTabOrder(List1, Text2);

    List1Box_ = std::make_unique<QtListBox>(List1);
    Text2Box_ = std::make_unique<QtLineTextBox>(Text2);
}

frmSearch::~frmSearch() = default;

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Text1_KeyPress(13);
        } else {
            const std::string typed = fromQString(key->text());
            if (typed.size() == 1)
                Text1_KeyPress(static_cast<unsigned char>(typed.front()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSearch::Text1_KeyPress(int KeyAscii)
{
    guarded([&] {
        if (KeyAscii != 13)
            return;
        searchSkeleton(state_, files_, *toolkit_, programFolder_, fromQString(Text1->text()),
                       *List1Box_, *Text2Box_);
    });
}

} // namespace quorle::ui
