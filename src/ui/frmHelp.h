#pragma once
// The help window: help sections of the help text file in three labels and
// two charts of the roman spelling scheme, under two topics, General and
// Tavrin.
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace quorle {
class DataSet;
class TextFiles;
}

namespace quorle::ui {

// A picture box that draws a chart of Gujarati letters and their roman
// spellings: rows 24 chart pixels apart between cyan rules, letters on white
// in the left column, spellings on yellow in the right. The chart is painted
// scaled to the box, the same both ways and centred, so it keeps its shape
// and stays sharp at any size and device pixel ratio.
class ChartBox : public QWidget {
public:
    struct Row {
        QString letters;   // Gujarati letters, separated by blanks
        QString spellings; // their roman spellings, in the same order
    };
    static constexpr int kWidth = 226;
    static constexpr int kRowPitch = 24;
    static constexpr int kSplit = 115; // first pixel of the right column

    ChartBox(std::vector<Row> rows, QWidget* parent);
    const std::vector<Row>& rows() const { return rows_; }
    int chartHeight() const { return static_cast<int>(rows_.size()) * kRowPitch + 1; }
    // Draws the chart into a chart-pixel rectangle of `size`.
    void paintChart(QPainter& painter, const QSizeF& size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Row> rows_;
};

// The charts of the scheme: vowels (four rows) and consonants (eight rows).
std::vector<ChartBox::Row> vowelChart();
std::vector<ChartBox::Row> consonantChart();

class frmHelp : public QWidget {
    Q_OBJECT

public:
    // `files` must outlive the window. A parent keeps it as its own window.
    frmHelp(TextFiles& files, const DataSet& dataSet, QWidget* parent = nullptr);

    // A label's caption as set, 8-bit text with its CR LF.
    const std::string& caption(const QLabel* label) const;

private slots:
    // Runs when the window is created: the General topic.
    void Form_Load();
    // General: sections B and C, charts hidden.
    void Command1_Click();
    // Tavrin: sections B, D and H, charts shown.
    void Command2_Click();

private:
    std::string readSection(char letter);

    // Controls, by their names in the layout.
    QPushButton* Command1 = nullptr; // "General"
    QPushButton* Command2 = nullptr; // "Tavrin"
    QPushButton* Command3 = nullptr; // "Examples": no handler
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    ChartBox* Picture1 = nullptr; // consonant chart
    ChartBox* Picture2 = nullptr; // vowel chart

    void setCaption(QLabel* label, const std::string& text);

    TextFiles& files_;
    std::string helpPath_;
    std::string captions_[3];
};

} // namespace quorle::ui
