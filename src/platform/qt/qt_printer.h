#pragma once
// The printer over Qt's paint devices: a system printer or a PDF file.
// Positions are twips from the top-left of the printable page, turned into
// device pixels through the device's resolution; a text is placed with the
// top of its line at the position.
#include "platform/printer.h"
#include "platform/qt/printer_choice.h"

#include <QFont>
#include <QPainter>
#include <QPointF>

#include <memory>
#include <string>

class QPagedPaintDevice;

namespace quorle {

class QtPrinter final : public Printer {
public:
    // `device` must outlive the printer. Painting starts with the first
    // operation; a device that cannot be painted on is a RunTimeError.
    // With a decoder, 8-bit Gujarati text is decoded and drawn in the
    // Unicode Gujarati face at the size of the current font.
    explicit QtPrinter(QPagedPaintDevice& device, std::string deviceName = {},
                       GujaratiDecoder decoder = {});
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    void setFont(const std::string& face, double points) override;
    void setPosition(double xTwips, double yTwips) override;
    void print(const std::string& text, TextKind kind) override;
    void newPage() override;
    void endDoc() override;

private:
    QPainter& painter();

    QPagedPaintDevice& device_;
    std::string deviceName_;
    GujaratiDecoder decoder_;
    QPainter painter_;
    QFont font_;
    QFont gujaratiFont_; // for decoded 8-bit Gujarati
    QPointF position_;
    bool ended_ = false;
};

} // namespace quorle
