// Fuzz target of the dot-picture reader and drawing (libFuzzer).
//
// A .PCS dot picture comes from the installation's picture folder: outside input. The bytes
// become the picture rows, which are drawn row by row on a print document, each byte's bits
// as dots; the first bytes also serve as the bend type and dimension texts placed on it, with
// a template made of the next ones.
//
// Main path: placebenddimensions
#include "pictures/bendshape.h"

#include "core/state.h"
#include "platform/printdoc.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
QGuiApplication* app = nullptr;
}

// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tlv::reset_all_state();
    tlv::picturerows rows = tlv::emptypicturerows();
    tlv::bendpicturefrombytes(bytes, rows);
    for (std::size_t j = 1; j <= 10; ++j)
        if (rows[j].size() != tlv::picturecolumns) std::abort();

    // Fields and a template from the bytes themselves.
    tlv::bendfieldset fields = tlv::emptybendfields();
    for (std::size_t i = 0; i < 13 && i * 7 < size; ++i) fields[i] = std::string(bytes.substr(i * 7, 7));
    const std::string tpl = std::string(bytes.substr(0, 160));
    tlv::install_dimtemplate_data([&](tlv::dimtemplatetables& t, const tlv::bendfieldset&, bool) {
        t.templates[1] = tpl;
        t.erase[1] = std::string(bytes.substr(size > 160 ? 160 : 0, 160));
    });

    tlv::printdoc& doc = tlv::VSPrinter();
    doc.startdoc();
    std::string letters = std::string(bytes.substr(0, 12));
    tlv::placebenddimensions(fields, size % 2 == 0, rows, 100, 100, false, nullptr, letters, 1.0, true, false);
    for (std::size_t j = 1; j <= 10; ++j) {
        if (rows[j].size() != tlv::picturecolumns) std::abort();
        tlv::drawpicturerow(rows[j], static_cast<int>(j), 100, 100, 0.5);
    }
    tlv::release_VSPrinter();
    return 0;
}
