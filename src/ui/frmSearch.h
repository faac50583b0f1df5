#pragma once
// The skeleton search window ("Form1"): Enter in Text1 lists the spellings of
// every record whose key has the typed word's consonant skeleton, and shows
// the skeleton in Text2.
#include "platform/qt/qt_services.h"

#include <QWidget>

#include <memory>
#include <string>

class QLineEdit;
class QListWidget;

namespace quorle {
class Speller;
class Toolkit;
} // namespace quorle

namespace quorle::ui {

class frmSearch : public QWidget {
    Q_OBJECT

public:
    // `speller` (the main window's engine) and `toolkit`, when given, must
    // outlive the window; without a toolkit, messages open over this window.
    // A parent keeps it as its own window.
    explicit frmSearch(const Speller& speller, QWidget* parent = nullptr, Toolkit* toolkit = nullptr);
    ~frmSearch() override;

private slots:
    // Every key typed into Text1; Enter (13) runs the search. The key goes on
    // to the text box either way.
    void Text1_KeyPress(int KeyAscii);

private:
    QLineEdit* Text1 = nullptr;   // the word
    QLineEdit* Text2 = nullptr;   // the skeleton of the last search
    QListWidget* List1 = nullptr; // the spellings found

    const Speller& speller_;
    std::unique_ptr<QtToolkit> ownToolkit_;
    Toolkit* toolkit_ = nullptr;
};

} // namespace quorle::ui
