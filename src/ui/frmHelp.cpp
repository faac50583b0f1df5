/*
 * Builds the help window and the chart widget it shows. The constructor lays out three
 * word-wrapped plain-text labels, two ChartBox charts and three buttons in twip coordinates, and
 * gives each control a screen-reader name. It then calls Form_Load, which opens the General topic.
 * Each topic handler shows or hides the labels and charts, moves and resizes them, and fills the
 * labels through setCaption with sections read by letter from the help file at helpPath_.
 * setCaption keeps the 8-bit text in captions_, which caption reads back by label, and each
 * ChartBox redraws its rows scaled to its own size on every paint.
 */
#include "ui/frmHelp.h"

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "startup/help_text.h"
#include "ui/guard.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace quorle::ui {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kLightCyan = 0xFFFFC0;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Moves the control only vertically; it keeps its current x.
void setTopTwips(QWidget* control, int top)
{
    control->move(control->x(), twips(top));
}

// Changes only the height; the width stays as it is.
void setHeightTwips(QWidget* control, int height)
{
    control->resize(control->width(), twips(height));
}

// What a screen reader says for a control: its name and what it is for.
void describe(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// A chart read aloud: each letter with its spelling, row by row.
QString chartDescription(const std::vector<ChartBox::Row>& rows)
{
    // Each row's letters and spellings are split on single blanks and paired by position, up to
    // the shorter list, so a spare item in either is dropped. The vowel chart's one-item last row
    // adds its letter, a blank and "R", and all pairs are joined with commas.
    QStringList pairs;
    for (const ChartBox::Row& row : rows) {
        const QStringList letters = row.letters.split(QLatin1Char(' '));
        const QStringList spellings = row.spellings.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < std::min(letters.size(), spellings.size()); ++i)
            pairs << letters[i] + QLatin1Char(' ') + spellings[i];
    }
    return pairs.join(QStringLiteral(", "));
}

QLabel* makeLabel(QWidget* parent, const QRect& geometry, Colour background, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(font);
    // Plain text, so help-file text is never read as markup; with word wrap a long section breaks
    // within the label's fixed width.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without auto-fill, the palette's Window colour would not be painted behind the text.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, toQColor(background));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

std::vector<ChartBox::Row> vowelChart()
{
    return {
        {QStringLiteral("અ આ ઇ ઈ"), QStringLiteral("a A i I")},
        {QStringLiteral("ઉ ઊ એ ઐ"), QStringLiteral("u U e E")},
        {QStringLiteral("ઓ ઔ અં અઃ"), QStringLiteral("o O a^ a:")},
        {QStringLiteral("ઋ"), QStringLiteral("R")},
    };
}

std::vector<ChartBox::Row> consonantChart()
{
    return {
        {QStringLiteral("ક ખ ગ ઘ"), QStringLiteral("k kh g gh")},
        {QStringLiteral("ચ છ જ ઝ"), QStringLiteral("ch chh j z")},
        {QStringLiteral("ટ ઠ ડ ઢ ણ"), QStringLiteral("t th d dh N")},
        {QStringLiteral("ત થ દ ધ ન"), QStringLiteral("T Th D Dh n")},
        {QStringLiteral("પ ફ બ ભ મ"), QStringLiteral("p f b bh m")},
        {QStringLiteral("ય ર લ વ"), QStringLiteral("y r l v")},
        {QStringLiteral("શ ષ સ હ ળ"), QStringLiteral("sh S s h L")},
        {QStringLiteral("જ્ઞ"), QStringLiteral("Gn")},
    };
}

ChartBox::ChartBox(std::vector<Row> rows, QWidget* parent) : QWidget(parent), rows_(std::move(rows))
{
}

void ChartBox::paintChart(QPainter& painter, const QSizeF& size) const
{
    // The save here and the restore at the end keep the translation, scale, pen and render hint
    // out of the caller's painter.
    painter.save();
    // One scale both ways, centred: the letters keep their shape in a box of
    // any proportion.
    const qreal scale = std::min(size.width() / kWidth, size.height() / chartHeight());
    painter.translate((size.width() - kWidth * scale) / 2, (size.height() - chartHeight() * scale) / 2);
    painter.scale(scale, scale);

    QFont letters(QStringLiteral("Lohit Gujarati"));
    letters.setPixelSize(17);
    QFont spellings;
    spellings.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif")});
    spellings.setStyleHint(QFont::Serif);
    spellings.setPixelSize(15);
    spellings.setBold(true);

    const QColor yellow(255, 255, 0);
    const QColor cyan(0, 255, 255);
    const qreal height = chartHeight();
    // Both backgrounds span the full chart height, split at kSplit into the letter column and the
    // spelling column.
    painter.fillRect(QRectF(0, 0, kSplit, height), Qt::white);
    painter.fillRect(QRectF(kSplit, 0, kWidth - kSplit, height), yellow);

    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Row i fills chart pixels i*24+1 through i*24+23, the 23 pixels between its two rules, so
        // its text never sits on a rule.
        const qreal top = static_cast<qreal>(i) * kRowPitch + 1;
        painter.setFont(letters);
        painter.drawText(QRectF(5, top, kSplit - 7, kRowPitch - 1),
                         Qt::AlignLeft | Qt::AlignVCenter, rows_[i].letters);
        painter.setFont(spellings);
        painter.drawText(QRectF(kSplit + 5, top, kWidth - kSplit - 7, kRowPitch - 1),
                         Qt::AlignLeft | Qt::AlignVCenter, rows_[i].spellings);
    }

    // Rules of one chart pixel, in whole device pixels so that they stay
    // sharp (and never vanish) at any scale.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A cosmetic pen's width is in device pixels and ignores the painter's scale, so the width is
    // worked out here. A scale of 1.5 at a device pixel ratio of 2 gives 3 device pixels, and any
    // product below 0.5 is raised to 1.
    QPen rule(cyan, std::max<qreal>(1, std::round(scale * painter.device()->devicePixelRatioF())));
    rule.setCosmetic(true);
    painter.setPen(rule);
    // There are rows+1 rules: one above the first row and one below each row. The last lies at y =
    // rows*24, which is why chartHeight adds one pixel.
    for (std::size_t i = 0; i <= rows_.size(); ++i) {
        const qreal y = static_cast<qreal>(i) * kRowPitch;
        painter.drawLine(QPointF(0, y), QPointF(kWidth, y));
    }
    painter.restore();
}

// Paints at the widget's current size, so after a resize the chart is redrawn at its new scale.
void ChartBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintChart(painter, QSizeF(size()));
}

frmHelp::frmHelp(TextFiles& files, const DataSet& dataSet, QWidget* parent)
    : QWidget(parent, Qt::Window), files_(files), helpPath_(dataSet.helpPath())
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Gujarati Spell-Checker"));
    setFixedSize(twips(7905), twips(6840));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(kWhite));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    // Labels first: the buttons stand above them where they overlap.
    Label1 = makeLabel(this, twipsRect(480, 120, 6012, 732), kWhite,
                       fontByFace("Times New Roman", 10.5, true));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = makeLabel(this, twipsRect(360, 1080, 7290, 1815), kWhite,
                       fontByFace("MS Sans Serif", 8.25, true));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = makeLabel(this, twipsRect(360, 5640, 6855, 1215), kLightCyan,
                       fontByFace("MS Sans Serif", 9.75, true));
    Label4->setObjectName(QStringLiteral("Label4"));
    Picture1 = new ChartBox(consonantChart(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(360, 2880, 3495, 2655));
    Picture2 = new ChartBox(vowelChart(), this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twipsRect(4080, 2880, 3375, 1575));

    Command1 = new QPushButton(QStringLiteral("General"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(2880, 120, 972, 372));
    Command2 = new QPushButton(QStringLiteral("Tavrin"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(3960, 120, 972, 372));
    Command3 = new QPushButton(QStringLiteral("Examples"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twipsRect(5040, 120, 972, 372));

    connect(Command1, &QPushButton::clicked, this, &frmHelp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmHelp::Command2_Click);

    describe(Label1, QStringLiteral("Heading"), QStringLiteral("The heading of the help"));
    describe(Label2, QStringLiteral("Help text"), QStringLiteral("The help on the chosen topic"));
    describe(Label4, QStringLiteral("Remark"), QStringLiteral("A closing remark on the spelling scheme"));
    describe(Picture1, QStringLiteral("Consonant chart"), chartDescription(Picture1->rows()));
    describe(Picture2, QStringLiteral("Vowel chart"), chartDescription(Picture2->rows()));
    describe(Command1, QStringLiteral("General"), QStringLiteral("Shows the general help"));
    describe(Command2, QStringLiteral("Tavrin"),
             QStringLiteral("Shows the roman spelling scheme with its charts"));
    describe(Command3, QStringLiteral("Examples"), QStringLiteral("Examples (not available)"));

    // This call must come after every control exists, because Command1_Click shows, hides and
    // moves them all.
    Form_Load();
}

const std::string& frmHelp::caption(const QLabel* label) const
{
    // Any label other than Label1 and Label2, Label4 included, maps to the third slot, the same
    // mapping setCaption uses when it stores.
    if (label == Label1)
        return captions_[0];
    return label == Label2 ? captions_[1] : captions_[2];
}

std::string frmHelp::readSection(char letter)
{
    // The letter selects the section of the help file at helpPath_, read through files_.
    return readHelpSection(files_, helpPath_, letter);
}

void frmHelp::setCaption(QLabel* label, const std::string& text)
{
    // The raw 8-bit text is stored before conversion, so caption returns exactly what was set
    // while the label shows the converted lines.
    captions_[label == Label1 ? 0 : label == Label2 ? 1 : 2] = text;
    const QString shown = toQStringLines(text);
    label->setText(shown);
}

void frmHelp::Form_Load()
{
    Command1_Click();
}

void frmHelp::Command1_Click()
{
    guarded([this] {
        // Label4 and both charts are hidden, and Label2 is stretched to 4500 twips to fill the
        // space they leave.
        Label1->setVisible(true);
        Label2->setVisible(true);
        Label4->setVisible(false);
        Picture1->setVisible(false);
        Picture2->setVisible(false);

        setTopTwips(Label1, 120);
        setCaption(Label1, readSection('B'));
        setTopTwips(Label2, 1080);
        setHeightTwips(Label2, 4500);
        setCaption(Label2, readSection('C'));
    });
}

void frmHelp::Command2_Click()
{
    guarded([this] {
        Label1->setVisible(true);
        Label2->setVisible(true);
        Label4->setVisible(true);
        Picture1->setVisible(true);
        Picture2->setVisible(true);

        setTopTwips(Label1, 120);
        setCaption(Label1, readSection('B'));
        setTopTwips(Label2, 1080);
        // Label2 shrinks to 1600 twips and so ends at 2680, above the charts moved to 2800. The
        // consonant chart, 2655 twips tall, then ends at 5455, above Label4 at 5800.
        setHeightTwips(Label2, 1600);
        setCaption(Label2, readSection('D'));
        setTopTwips(Picture1, 2800);
        setTopTwips(Picture2, 2800);
        setTopTwips(Label4, 5800);
        setHeightTwips(Label4, 800);
        setCaption(Label4, readSection('H'));
    });
}

} // namespace quorle::ui
