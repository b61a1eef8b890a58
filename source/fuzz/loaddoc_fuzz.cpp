// Fuzz target of the saved print document reader (libFuzzer).
//
// A saved document from another workstation is outside input. The input is tried twice: as a
// whole file, and as the body of a file whose header and check sum are made right, so the
// fuzzer reaches the page and item reader behind the check. A document that loads must save
// again to bytes that load, to the same dump unless a picture could not be stored (a text box
// of the note then stands in its place). The input is also taken as a picture file (a logo or
// letterhead from another workstation): drawn between two texts, the document saves to bytes
// that load with both texts.
//
// Main path: picturefrombytes
#include "platform/picture.h"
#include "platform/printdoc.h"

#include <QCryptographicHash>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
QGuiApplication* app = nullptr;

std::string with_header(std::string_view body) {
    std::string out = std::string("TLVPDOC\x1a", 8);
    const std::uint32_t version = 1;
    const std::uint64_t length = body.size();
    out.append(reinterpret_cast<const char*>(&version), 4);
    out.append(reinterpret_cast<const char*>(&length), 8);
    const QByteArray h = QCryptographicHash::hash(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())),
                                                  QCryptographicHash::Sha256);
    out.append(h.constData(), static_cast<size_t>(h.size()));
    return out + std::string(body);
}
} // namespace

// The font library keeps its caches (loaded once, on the first text drawn or measured)
// until the process ends: not memory of the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& input : {std::string(bytes), with_header(bytes)}) {
        tlv::printdoc doc;
        if (!doc.load_bytes(input)) continue;
        const std::string dump = doc.dump();
        tlv::printdoc again;
        if (!again.load_bytes(doc.saved_bytes(1, doc.pagecount()))) std::abort();
        if (again.dump() != dump && again.dump().find(tlv::picture_left_out_note) == std::string::npos) std::abort();
    }
    const tlv::picture pic = tlv::picturefrombytes(bytes);
    if (!pic.empty()) {
        tlv::printdoc doc;
        doc.startdoc();
        doc.text("before");
        doc.drawpicture(pic, 100, 100, 1000, 1000);
        doc.text("after");
        tlv::printdoc again;
        if (!again.load_bytes(doc.saved_bytes(1, doc.pagecount()))) std::abort();
        const auto& items = again.pages()[0].items;
        if (items.size() != 3 || items.front().text != "before" || items.back().text != "after") std::abort();
    }
    return 0;
}
