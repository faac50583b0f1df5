#pragma once
// The statistics window: for each page file its lines and pages of 120
// lines, and the total, appended to a list at each press of Count.
#include "platform/qt/qt_services.h"
#include "startup/data_set.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QListWidget;
class QPushButton;

namespace quorle {
class TextFiles;
}

namespace quorle::ui {

class Countme : public QWidget {
    Q_OBJECT

public:
    // `files` must outlive the window. A parent keeps it as its own window.
    Countme(TextFiles& files, DataSet dataSet, QWidget* parent = nullptr);
    ~Countme() override;

private slots:
    // Appends one report: heading, a row per page file, total.
    void Command1_Click();
    // Hides the window; the report stays.
    void Command2_Click();

private:
    QListWidget* List1 = nullptr;     // the report, one row per item
    QPushButton* Command1 = nullptr;  // "Count"
    QPushButton* Command2 = nullptr;  // "Quit"

    TextFiles& files_;
    DataSet dataSet_;
};

} // namespace quorle::ui
