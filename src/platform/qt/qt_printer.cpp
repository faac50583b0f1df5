#include "platform/qt/qt_printer.h"

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/output_file.h"
#include "platform/run_time_error.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <exception>
#include <utility>

namespace quorle {

QtPrinter::QtPrinter(QPagedPaintDevice& device, std::string deviceName, GujaratiDecoder decoder)
    : device_(device), deviceName_(std::move(deviceName)), decoder_(std::move(decoder))
{
}

QtPrinter::~QtPrinter()
{
    if (painter_.isActive())
        painter_.end();
}

QPainter& QtPrinter::painter()
{
    if (!painter_.isActive() && !ended_) {
        if (!painter_.begin(&device_))
            throw RunTimeError("Printer cannot be used", deviceName_);
        painter_.setFont(font_);
    }
    return painter_;
}

void QtPrinter::setFont(const std::string& face, double points)
{
    font_ = fontByFace(face, points);
    gujaratiFont_ = decoder_ ? fontByFace(kUnicodeGujaratiFace, points) : font_;
    painter().setFont(font_);
}

void QtPrinter::setPosition(double xTwips, double yTwips)
{
    position_ = QPointF(xTwips / 1440.0 * device_.logicalDpiX(),
                        yTwips / 1440.0 * device_.logicalDpiY());
}

void QtPrinter::print(const std::string& text, TextKind kind)
{
    const bool decoding = decoder_ && kind == TextKind::Gujarati8Bit;
    QPainter& p = painter();
    p.setFont(decoding ? gujaratiFont_ : font_);
    const QFontMetricsF metrics(p.font(), &device_);
    const QString shown = decoding ? QString::fromStdString(decoder_(text)) : toQString(text);
    p.drawText(QPointF(position_.x(), position_.y() + metrics.ascent()), shown);
    // The next text goes below this one at the left edge, as on a printer.
    position_ = QPointF(0, position_.y() + metrics.height());
}

void QtPrinter::newPage()
{
    painter();
    if (!device_.newPage())
        throw RunTimeError("Printer cannot start a new page", deviceName_);
}

void QtPrinter::endDoc()
{
    painter();
    if (painter_.isActive() && !painter_.end())
        throw RunTimeError("Printer cannot end the document", deviceName_);
    ended_ = true;
}

bool systemPrinterAvailable()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

namespace {

// The command line has no application object; fonts need a GUI one.
std::unique_ptr<QGuiApplication> guiApplicationIfNone()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    static int argc = 3;
    static char name[] = "quorle";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// A QtPrinter that owns its paint device (and, where needed, the GUI
// application that its fonts need), so the factories can hand out one object.
template <class Device>
class DevicePrinter final : public Printer {
public:
    template <class... DeviceArguments>
    DevicePrinter(std::unique_ptr<QGuiApplication> application, const std::string& deviceName,
                  GujaratiDecoder decoder, DeviceArguments&&... arguments)
        : application_(std::move(application)),
          device_(std::forward<DeviceArguments>(arguments)...),
          printer_(device_, deviceName, std::move(decoder))
    {
    }
    Device& device() { return device_; }

    void setFont(const std::string& face, double points) override { printer_.setFont(face, points); }
    void setPosition(double x, double y) override { printer_.setPosition(x, y); }
    void print(const std::string& text, TextKind kind) override { printer_.print(text, kind); }
    void newPage() override { printer_.newPage(); }
    void endDoc() override { printer_.endDoc(); }

private:
    std::unique_ptr<QGuiApplication> application_;
    Device device_;
    QtPrinter printer_;
};

} // namespace

std::unique_ptr<Printer> makeSystemPrinter(GujaratiDecoder decoder)
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty())
            return nullptr;
        info = printers.front();
    }
    auto printer = std::make_unique<DevicePrinter<QPrinter>>(
        nullptr, fromQString(info.printerName()), std::move(decoder), info,
        QPrinter::HighResolution);
    printer->device().setFullPage(false);
    printer->device().setDocName(QStringLiteral("Quorle"));
    return printer;
}

namespace {

// Hands the PDF writer's bytes to an output file that replaces its target
// only when the document is complete. A failed write is kept rather than
// thrown, since Qt's code cannot be unwound, and raised at the end.
class OutputFileDevice final : public QIODevice {
public:
    explicit OutputFileDevice(const std::string& path) : file_(path)
    {
        QIODevice::open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    // Throws the first write's failure, if any.
    void raiseFailure()
    {
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    // Puts the complete file in place.
    void commit()
    {
        raiseFailure();
        file_.commit();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failure_)
            return -1;
        try {
            file_.write(std::string_view(data, static_cast<std::size_t>(size)));
            return size;
        } catch (...) {
            failure_ = std::current_exception();
            return -1;
        }
    }

private:
    AtomicOutputFile file_;
    std::exception_ptr failure_;
};

// A PDF file that exists only once the document has ended: until then the
// pages go to a temporary file beside it, which is removed when the print
// run stops early.
class PdfFilePrinter final : public Printer {
public:
    PdfFilePrinter(const std::string& path, GujaratiDecoder decoder)
        : application_(guiApplicationIfNone()), output_(path), pdf_(&output_),
          printer_(pdf_, path, std::move(decoder))
    {
        pdf_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0)));
        pdf_.setCreator(QStringLiteral("Quorle"));
        pdf_.setTitle(QStringLiteral("Quorle page listing"));
    }

    void setFont(const std::string& face, double points) override { printer_.setFont(face, points); }
    void setPosition(double x, double y) override { printer_.setPosition(x, y); }
    void print(const std::string& text, TextKind kind) override { printer_.print(text, kind); }
    void newPage() override
    {
        output_.raiseFailure(); // no more pages after a failed write
        printer_.newPage();
    }
    void endDoc() override
    {
        try {
            printer_.endDoc();
        } catch (const RunTimeError&) {
            output_.raiseFailure(); // the system's reason says more
            throw;
        }
        output_.commit();
    }

private:
    std::unique_ptr<QGuiApplication> application_;
    OutputFileDevice output_;
    QPdfWriter pdf_;
    QtPrinter printer_;
};

} // namespace

std::unique_ptr<Printer> makePdfPrinter(const std::string& path, GujaratiDecoder decoder)
{
    return std::make_unique<PdfFilePrinter>(path, std::move(decoder));
}

} // namespace quorle
