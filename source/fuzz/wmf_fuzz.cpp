// Fuzz target of the metafile player (libFuzzer).
//
// A metafile picture of a custom shape or an accessory comes from another installation: outside
// input. The bytes are read as a picture, as a placeable file and as the records behind a
// made-right header (so the fuzzer reaches the record reader), then played onto a small image.
//
// Main path: wmf_run::record
#include "platform/wmf.h"

#include "platform/printdoc.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
QGuiApplication* app = nullptr;

void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

// A placeable header (box 0,0-1000,1000) and a metafile header with 16 objects in front of the
// records.
std::string with_headers(std::string_view records) {
    std::string out;
    put16(out, 0xCDD7);
    put16(out, 0x9AC6);
    for (std::uint16_t v : {0, 0, 0, 1000, 1000, 1440, 0, 0, 0}) put16(out, v);
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    put16(out, 0);
    put16(out, 0);
    put16(out, 16);
    put16(out, 0xFFFF);
    put16(out, 0);
    put16(out, 0);
    return out + std::string(records);
}
} // namespace

// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = new QGuiApplication(*argc, *argv);
    // The font database loads once, on the first text: do it before the inputs so its
    // allocations are not taken for leaks of one.
    QImage warm(16, 16, QImage::Format_RGB32);
    QPainter p(&warm);
    QFont font(QString::fromStdString(tlv::print_font_family("Arial")));
    font.setPixelSize(100);
    p.setFont(font);
    p.drawText(QPointF(0, 10), "Ag");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static QImage img(64, 48, QImage::Format_RGB32);
    for (const std::string& input : {std::string(bytes), with_headers(bytes)}) {
        const tlv::wmf_picture pic(input);
        if (!pic.valid()) continue;
        if (pic.records() < 0) std::abort();
        QPainter p(&img);
        pic.play(p, QRectF(2, 2, 60, 44));
    }
    return 0;
}
