/*
 * Builds the skeleton search window: a word box, a box for the skeleton and a list of matching
 * spellings. Every key typed in Text1 reaches Text1_KeyPress through a KeyPressFilter. On Enter,
 * that slot asks findSkeletonMatches, with the speller's files and data set, for the word's
 * skeleton and the spellings sharing it. Messages go through toolkit_, which is either the
 * caller's toolkit or one the window creates and owns.
 */
#include "ui/frmSearch.h"

#include "page_tools/skeleton.h"
#include "core/speller.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "ui/guard.h"
#include "ui/key_press_filter.h"

#include <QLineEdit>
#include <QListWidget>

namespace quorle::ui {

frmSearch::frmSearch(const Speller& speller, QWidget* parent, Toolkit* toolkit)
    : QWidget(parent, Qt::Window), speller_(speller)
{
    // With no toolkit given, the window builds its own; ownToolkit_ keeps it alive as long as the
    // window, and toolkit_ points into it.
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
    connect(new KeyPressFilter(Text1, KeyPressFilter::Enter::GoesOn), &KeyPressFilter::keyPress,
            this, &frmSearch::Text1_KeyPress);

    Text2 = new QLineEdit(QStringLiteral("Text2"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twips(240), twips(960), twips(2292), twips(372));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twips(240), twips(1560), twips(2292), twips(2790));

    Text1->setAccessibleName(QStringLiteral("Word"));
    Text1->setAccessibleDescription(
        QStringLiteral("Type a word and press Enter to list the words of the same skeleton"));
    Text2->setAccessibleName(QStringLiteral("Skeleton"));
    Text2->setAccessibleDescription(QStringLiteral("The skeleton of the word searched for"));
    List1->setAccessibleName(QStringLiteral("Matches"));
    List1->setAccessibleDescription(QStringLiteral("The spellings whose skeleton matches"));

    // Tab goes from the word to the matches, then to the skeleton box.
    setTabOrder(Text1, List1);
    setTabOrder(List1, Text2);

}

frmSearch::~frmSearch() = default;

void frmSearch::Text1_KeyPress(int KeyAscii)
{
    guarded([&] {
        if (KeyAscii != 13)
            return;
        const SkeletonMatches matches =
            findSkeletonMatches(speller_.files(), speller_.dataSet(), fromQString(Text1->text()));
        // The skeleton is written before the missing-file check, so it shows even when the search
        // stops there; List1 then keeps the previous search's spellings.
        Text2->setText(toQString(matches.skeleton));
        if (matches.missingPageFile) {
            toolkit_->messageBox(*matches.missingPageFile, "Missing");
            return;
        }
        // The list is cleared only once matches are in hand, and filled in the order
        // findSkeletonMatches returns them.
        List1->clear();
        for (const std::string& spelling : matches.spellings)
            List1->addItem(toQString(spelling));
    });
}

} // namespace quorle::ui
