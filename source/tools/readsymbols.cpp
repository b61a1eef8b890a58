// The PDF417 and QR symbols of a printed PDF, read back with the tests' reader: each page
// rendered at 300 dpi and read whole, as a scanner would. For the walk's check of the tags.
//
//   talvern_readsymbols FILE.pdf
//
// Prints "page N: TEXT" for every symbol found (pages from 1; the line ends of a record left
// off), then "pages P symbols S".
// Exit status 0 when the file reads, 2 when it does not.
#include "support/pdf_reader.h"
#include "support/symbol_reader.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: talvern_readsymbols FILE.pdf\n");
        return 2;
    }
    const tlv::pdf_contents pdf = tlv::read_pdf(argv[1]);
    if (!pdf.ok) {
        std::fprintf(stderr, "talvern_readsymbols: %s is no PDF that reads\n", argv[1]);
        return 2;
    }
    int symbols = 0;
    for (int page = 0; page < pdf.pages; ++page)
        for (std::string text : tlv::decode_whole_pdf_page(argv[1], page)) {
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
                text.pop_back();
            std::printf("page %d: %s\n", page + 1, text.c_str());
            ++symbols;
        }
    std::printf("pages %d symbols %d\n", pdf.pages, symbols);
    return 0;
}
