#include "ui/frmText.h"

#include "core/personal_word_list.h"
#include "core/text_words.h"
#include "core/transliteration.h"
#include "platform/qt/qt_fonts.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/data_set.h"
#include "ui/guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

namespace quorle::ui {
namespace {

// The longest piece of work of the window between two turns of the event loop.
constexpr qint64 kSliceMs = 4;

// The words drawn underlined on a line, and on which text of the line and in
// which drawing round they were drawn; none for a line not drawn since it was
// made.
struct LineState final : QTextBlockUserData {
    bool waiting = false; // drawn before its check came back
    std::shared_ptr<const std::vector<MisspelledWord>> shown;
    QString shownOn;
    unsigned round = 0;
};

} // namespace

// Underlines the misspelled words of the text, and only paints. Each line's
// text goes to the checker once; the answers are kept by the line's text, so
// an answer never lands on a line whose text has changed since. Lines are
// drawn again with their answer when they are in view, as they come into
// view: laying out every line of a long paste would hold up typing far
// longer than checking it. Until its answer comes, a line being typed in
// keeps its other underlines, moved with the text.
class MisspellingHighlighter final : public QSyntaxHighlighter {
public:
    MisspellingHighlighter(QPlainTextEdit& editor, TextChecker& checker)
        : QSyntaxHighlighter(static_cast<QObject*>(nullptr)), editor_(editor), checker_(checker)
    {
        misspelled_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        misspelled_.setUnderlineColor(Qt::red);
        painter_.setSingleShot(true);
        painter_.setInterval(0);
        QObject::connect(&painter_, &QTimer::timeout, [this] { paintInView(); });
        sender_.setSingleShot(true);
        sender_.setInterval(0);
        QObject::connect(&sender_, &QTimer::timeout, [this] { send(); });
        counter_.setSingleShot(true);
        counter_.setInterval(0);
        QObject::connect(&counter_, &QTimer::timeout, [this] { countSome(); });
        QObject::connect(&checker, &TextChecker::linesChecked, this,
                         [this](const std::vector<CheckedLine>& lines) { received(lines); });
        // Scrolled, resized or drawn: lines may have come into view.
        QObject::connect(&editor, &QPlainTextEdit::updateRequest, this, [this] { wakePainter(); });
        QTextDocument* document = editor.document();
        // Connected before setDocument connects the highlighter, so that the
        // edit is known when the changed line is drawn.
        QObject::connect(document, &QTextDocument::contentsChange, this,
                         [this, document](int position, int removed, int added) {
                             recount();
                             const QTextBlock line = document->findBlock(position);
                             edit_ = {line.blockNumber(), position - line.position(), removed, added,
                                      line == document->findBlock(position + added)};
                         });
        setDocument(document);
        setParent(document);
    }

    // The misspelled words of a line of this text; null until it is checked.
    const std::vector<MisspelledWord>* misspelledIn(const QString& line) const
    {
        const auto found = checked_.constFind(line);
        return found == checked_.cend() ? nullptr : found.value().get();
    }

    bool ignored(const std::string& word) const { return ignored_.contains(word); }

    // Every line is drawn again without `word`.
    void ignore(const std::string& word)
    {
        ignored_.insert(word);
        ++round_;
        recount();
        wakePainter();
    }

    // After the checker's rules changed: every line is asked for again, and
    // keeps its underlines until its answer comes.
    void checkAgain()
    {
        checked_.clear();
        waiting_.clear();
        outgoing_.clear();
        ++round_;
        for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next())
            waitFor(line.text());
        send();
    }

    // Lines wait for their check, lines in view to be drawn, or the count.
    bool busy() const { return !waiting_.isEmpty() || painter_.isActive() || countedLines_ >= 0; }

    // Every line's, drawn or not; valid when not busy.
    std::size_t misspelledCount() const { return count_; }

    // Called after each piece of work (the window shows the progress).
    std::function<void()> progressed;

protected:
    void highlightBlock(const QString& text) override
    {
        auto* state = static_cast<LineState*>(currentBlockUserData());
        const auto found = checked_.constFind(text);
        if (found == checked_.cend() && !state) {
            // A new line: nothing to draw yet (the common case of a paste).
            waitFor(text);
            return;
        }
        if (!state) {
            state = new LineState;
            setCurrentBlockUserData(state); // the line owns it
        }
        if (found != checked_.cend()) {
            state->waiting = false;
            paint(*state, text, found.value());
            return;
        }
        state->waiting = !text.isEmpty();
        if (state->shownOn == text)
            paint(*state, text, state->shown); // drawn again, unchanged
        else
            paint(*state, text, movedWithTheEdit(*state));
        waitFor(text);
    }

private:
    void paint(LineState& state, const QString& text, std::shared_ptr<const std::vector<MisspelledWord>> words)
    {
        state.shown = std::move(words);
        state.shownOn = text;
        state.round = round_;
        if (!state.shown)
            return;
        for (const MisspelledWord& word : *state.shown)
            if (!ignored_.contains(word.text))
                setFormat(word.start, word.length, misspelled_);
    }

    // The underlines of the line just edited that the edit did not touch, at
    // their new places: before the edit, and after it when the edit stayed
    // within the line. Words touching the edit wait for their check.
    std::shared_ptr<const std::vector<MisspelledWord>> movedWithTheEdit(const LineState& state)
    {
        if (!state.shown || currentBlock().blockNumber() != edit_.line)
            return nullptr;
        auto moved = std::make_shared<std::vector<MisspelledWord>>();
        for (const MisspelledWord& word : *state.shown) {
            if (word.start + word.length < edit_.offset)
                moved->push_back(word);
            else if (edit_.withinTheLine && word.start > edit_.offset + edit_.removed)
                moved->push_back({word.start + edit_.added - edit_.removed, word.length, word.text});
        }
        edit_.line = -1;
        return moved;
    }

    // `text` is not among the answers.
    void waitFor(const QString& text)
    {
        if (text.isEmpty())
            return;
        const qsizetype before = waiting_.size();
        waiting_.insert(text);
        if (waiting_.size() == before)
            return; // asked for already
        outgoing_.append(text);
        // Restarting a running timer costs more than a line's work in a paste.
        if (!sender_.isActive())
            sender_.start();
    }

    void send()
    {
        checker_.check(outgoing_);
        outgoing_.clear();
        if (progressed)
            progressed();
    }

    void received(const std::vector<CheckedLine>& lines)
    {
        for (const CheckedLine& line : lines) {
            checked_.insert(line.text, line.misspelled);
            waiting_.remove(line.text);
        }
        recount();
        wakePainter();
    }

    void wakePainter()
    {
        if (!painter_.isActive())
            painter_.start();
    }

    // Draws again the lines in view whose answer came, or whose words to
    // ignore changed, since they were drawn.
    void paintInView()
    {
        // The scroll bar counts lines of the layout from the top; a hit test
        // would lay out and measure a line of thousands of characters.
        QTextBlock line = document()->findBlockByLineNumber(editor_.verticalScrollBar()->value());
        const int linesInView = editor_.viewport()->height() / QFontMetrics(editor_.font()).lineSpacing() + 1;
        for (int lines = 0; line.isValid() && lines <= linesInView; line = line.next()) {
            lines += std::max(1, line.lineCount());
            const auto* state = static_cast<const LineState*>(line.userData());
            const bool drawn = state ? !state->waiting && state->round == round_ : false;
            if (!drawn) {
                const auto found = checked_.constFind(line.text());
                // A line never drawn needs drawing only for underlines.
                if (found != checked_.cend() && (state || !found.value()->empty()))
                    rehighlightBlock(line);
            }
        }
        if (countedLines_ >= 0 && waiting_.isEmpty() && !counter_.isActive())
            counter_.start();
        if (progressed)
            progressed();
    }

    // Every text a line had while typing stays among the answers: when they
    // far outnumber the lines, only those of the lines now are kept.
    void forgetOldLines()
    {
        if (checked_.size() < 2 * document()->blockCount() + 1000)
            return;
        decltype(checked_) current;
        for (QTextBlock line = document()->firstBlock(); line.isValid(); line = line.next())
            if (const auto found = checked_.constFind(line.text()); found != checked_.cend())
                current.insert(found.key(), found.value());
        checked_.swap(current);
    }

    void recount()
    {
        countedLines_ = 0;
        countSoFar_ = 0;
    }

    // Counts the misspelled words of the lines, a slice at a time.
    void countSome()
    {
        if (countedLines_ < 0 || !waiting_.isEmpty())
            return; // the next answer or drawing starts it again
        QElapsedTimer slice;
        slice.start();
        QTextBlock line = document()->findBlockByNumber(countedLines_);
        for (; line.isValid() && slice.elapsed() < kSliceMs; line = line.next(), ++countedLines_)
            if (const std::vector<MisspelledWord>* words = misspelledIn(line.text()))
                for (const MisspelledWord& word : *words)
                    countSoFar_ += !ignored_.contains(word.text);
        if (line.isValid()) {
            counter_.start();
            return;
        }
        count_ = countSoFar_;
        countedLines_ = -1;
        forgetOldLines();
        if (progressed)
            progressed();
    }

    QPlainTextEdit& editor_;
    TextChecker& checker_;
    QTextCharFormat misspelled_;
    QHash<QString, std::shared_ptr<const std::vector<MisspelledWord>>> checked_;
    QSet<QString> waiting_;  // sent to the checker, not back yet
    QStringList outgoing_;   // to send at the next turn of the event loop
    std::unordered_set<std::string> ignored_; // this window, this session
    unsigned round_ = 0;     // counts the changes that call for drawing every line again
    QTimer painter_;
    QTimer sender_;
    QTimer counter_;
    std::size_t count_ = 0;
    int countedLines_ = 0;     // -1: the count is done
    std::size_t countSoFar_ = 0;
    struct {
        int line = -1; // the first line the last edit changed, until it is drawn
        int offset = 0;
        int removed = 0;
        int added = 0;
        bool withinTheLine = false;
    } edit_;
};

namespace {

void describe(QWidget* control, const char* name, const char* description)
{
    control->setAccessibleName(QString::fromLatin1(name));
    control->setAccessibleDescription(QString::fromLatin1(description));
}

} // namespace

std::string defaultPersonalListPath()
{
    return defaultPersonalWordListPath().value_or(std::string());
}

namespace {

// The shared dictionary, or why it cannot be read: a damaged table of the
// data set is shown in the error box, and the window then only edits.
std::shared_ptr<const Lexicon> loadDictionary(TextFiles& files, const DataSet& dataSet, QString& failure)
{
    try {
        return Lexicon::loadShared(files, dataSet);
    } catch (const RunTimeError& error) {
        reportRunTimeError(error);
        failure = QString::fromStdString(error.what());
    }
    return nullptr;
}

} // namespace

frmText::frmText(TextFiles& files, const DataSet& dataSet, std::string personalListPath,
                 QWidget* parent)
    : frmText(nullptr, personalListPath, dataSet.folder(), parent)
{
    QString failure;
    dictionary_ = loadDictionary(files, dataSet, failure);
    if (!dictionary_) {
        notice_ = QStringLiteral("The text is not checked: %1").arg(failure);
        showProgress();
        return;
    }
    QStringList notices;
    for (const std::string& notice : dictionary_->notices())
        notices << QString::fromStdString(notice);
    notice_ = notices.join(QStringLiteral(" · "));
    startChecking();
}

frmText::frmText(std::shared_ptr<const Lexicon> dictionary, const std::string& personalListPath,
                 const std::string& dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), dictionary_(std::move(dictionary))
{
    setObjectName(QStringLiteral("frmText"));
    setWindowTitle(QStringLiteral("Check text"));
    createControls();
    resize(640, 420);
    if (!personalListPath.empty())
        openPersonalList(personalListPath, dataFolder);
    // Else the data set's constructor reads the dictionary first.
    if (dictionary_)
        startChecking();
}

void frmText::openPersonalList(const std::string& path, const std::string& dataFolder)
{
    try {
        personalList_ = std::make_unique<PersonalWordList>(path, dataFolder);
    } catch (const RunTimeError& error) {
        QMessageBox::warning(this, QStringLiteral("Personal list"),
                             QStringLiteral("%1\nWords added last this session.").arg(QString::fromStdString(error.what())));
    }
}

frmText::~frmText() = default;

void frmText::startChecking()
{
    if (personalList_)
        acceptedWords_.assign(personalList_->words().begin(), personalList_->words().end());
    checker_ = new TextChecker(checkRules(), this);
    highlighter_ = new MisspellingHighlighter(*Text1, *checker_);
    highlighter_->progressed = [this] { showProgress(); };
    showProgress();
}

CheckRules frmText::checkRules() const
{
    auto session = std::make_shared<Lexicon>(dictionary_);
    for (const std::string& word : acceptedWords_)
        session->add(word);
    return {std::move(session)};
}

void frmText::createControls()
{
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(fontByFace(kUnicodeGujaratiFace, 14));
    Text1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Text1, &QPlainTextEdit::customContextMenuRequested, this, &frmText::Text1_ContextMenu);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);

    cmdCopyAsUnicode = new QPushButton(QStringLiteral("Copy as &Unicode"), this);
    cmdCopyAsUnicode->setObjectName(QStringLiteral("cmdCopyAsUnicode"));
    connect(cmdCopyAsUnicode, &QPushButton::clicked, this, &frmText::cmdCopyAsUnicode_Click);

    auto* row = new QHBoxLayout;
    row->addWidget(lblStatus, 1);
    row->addWidget(cmdCopyAsUnicode);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1, 1);
    layout->addLayout(row);

    describe(this, "Check text", "A text whose misspelled words are underlined");
    describe(Text1, "Text",
             "Type or paste Gujarati, in script or in the roman spelling scheme; misspelled "
             "words are underlined in red, and the context menu offers their suggestions");
    describe(lblStatus, "Status", "Whether the text is being checked, and how many words are misspelled");
    describe(cmdCopyAsUnicode, "Copy as Unicode",
             "Copies the whole text, roman-scheme words written in Gujarati script");
    setTabOrder(Text1, cmdCopyAsUnicode);
}

void frmText::showProgress()
{
    QString status;
    if (!highlighter_) {
        status = notice_;
    } else {
        const std::size_t count = highlighter_->busy() ? 0 : highlighter_->misspelledCount();
        status = highlighter_->busy() ? QStringLiteral("Checking…")
                 : count == 0         ? QStringLiteral("No misspelled words")
                                      : QStringLiteral("%1 misspelled word%2").arg(count).arg(count == 1 ? "" : "s");
        if (!notice_.isEmpty())
            status += QStringLiteral(" · ") + notice_;
    }
    lblStatus->setText(status);
}

bool frmText::checking() const { return highlighter_ && highlighter_->busy(); }

std::unique_ptr<QMenu> frmText::contextMenuAt(int position)
{
    const QTextBlock line = Text1->document()->findBlock(position);
    const QPoint at = Text1->cursorRect(QTextCursor(line)).center();
    std::unique_ptr<QMenu> menu(Text1->createStandardContextMenu(at));
    menu->setObjectName(QStringLiteral("mnuWord"));
    if (!highlighter_)
        return menu;
    // The word menu is for a word drawn underlined.
    const QString lineText = line.text();
    const std::vector<MisspelledWord>* misspelled = highlighter_->misspelledIn(lineText);
    if (!misspelled)
        return menu;
    const int inLine = position - line.position();
    const MisspelledWord* underlined = nullptr;
    for (const MisspelledWord& word : *misspelled)
        if (word.start <= inLine && inLine <= word.start + word.length && !highlighter_->ignored(word.text))
            underlined = &word;
    std::optional<LineWord> word;
    if (underlined)
        for (const LineWord& found : lineWords(lineText))
            if (found.start == underlined->start)
                word = found;
    if (!word)
        return menu;

    QAction* first = menu->actions().value(0);
    const int wordStart = line.position() + word->start;
    const int wordLength = word->length;
    const WordCheck check = checker_->rules().check(word->word, Suggestions::Wanted);
    for (const std::string& suggestion : check.suggestions) {
        auto* replace = new QAction(QString::fromStdString(suggestion), menu.get());
        replace->setObjectName(QStringLiteral("mnuSuggestion"));
        // Gujarati as large as the text it replaces, in the same face.
        replace->setFont(Text1->font());
        connect(replace, &QAction::triggered, this, [this, wordStart, wordLength, suggestion] {
            QTextCursor cursor(Text1->document());
            cursor.setPosition(wordStart);
            cursor.setPosition(wordStart + wordLength, QTextCursor::KeepAnchor);
            cursor.insertText(QString::fromStdString(suggestion));
        });
        menu->insertAction(first, replace);
    }
    if (check.suggestions.empty()) {
        auto* none = new QAction(QStringLiteral("(no suggestions)"), menu.get());
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    menu->insertSeparator(first);

    auto* add = new QAction(QStringLiteral("Add to personal list"), menu.get());
    add->setObjectName(QStringLiteral("mnuAdd"));
    const std::optional<std::string> roman = listedSpellingOf(word->word.text);
    add->setEnabled(roman.has_value());
    connect(add, &QAction::triggered, this, [this, roman] {
        guarded([&] { addToPersonalList(*roman); });
    });
    menu->insertAction(first, add);

    auto* ignore = new QAction(QStringLiteral("Ignore"), menu.get());
    ignore->setObjectName(QStringLiteral("mnuIgnore"));
    connect(ignore, &QAction::triggered, this,
            [this, text = word->word.text] { highlighter_->ignore(text); });
    menu->insertAction(first, ignore);
    menu->insertSeparator(first);
    return menu;
}

void frmText::Text1_ContextMenu(const QPoint& at)
{
    const int position = Text1->cursorForPosition(at).position();
    const std::unique_ptr<QMenu> menu = contextMenuAt(position);
    menu->exec(Text1->viewport()->mapToGlobal(at));
}

void frmText::addToPersonalList(const std::string& roman)
{
    if (const std::optional<std::string> refusal = PersonalWordList::refusalOf(roman)) {
        QMessageBox::warning(this, QStringLiteral("Personal list"), QString::fromStdString(*refusal));
        return;
    }
    if (std::find(acceptedWords_.begin(), acceptedWords_.end(), roman) == acceptedWords_.end()) {
        acceptedWords_.push_back(roman);
        checker_->setRules(checkRules());
        highlighter_->checkAgain();
    }
    if (!personalList_ || !personalList_->add(roman))
        return;
    try {
        personalList_->save();
    } catch (const RunTimeError& error) {
        // The word stays accepted for this session; the program goes on.
        QMessageBox::warning(this, QStringLiteral("Personal list"), QString::fromStdString(error.what()));
    }
}

QString frmText::unicodeText() const
{
    const QByteArray utf8 = Text1->toPlainText().toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::string result;
    result.reserve(text.size() * 2);
    std::size_t copied = 0;
    for (const TextWord& word : findWords(text)) {
        if (word.kind != TextWord::Kind::Latin)
            continue;
        const translit::Result script = translit::toGujarati(word.text);
        if (!script.ok())
            continue;
        result.append(text.substr(copied, word.offset - copied)).append(script.text);
        copied = word.offset + word.length;
    }
    result.append(text.substr(copied));
    return QString::fromStdString(result);
}

void frmText::cmdCopyAsUnicode_Click()
{
    // The Clipboard service carries 8-bit text only; Unicode text goes to
    // the system clipboard itself.
    QApplication::clipboard()->setText(unicodeText());
}

} // namespace quorle::ui
