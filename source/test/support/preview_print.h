// Print Page(s) of the open print preview window for every page of its document, as a user
// answering the page range with all pages does (the range box has tests of its own). What a
// printer took is what the caller of the window is told.
#pragma once

#include "platform/form.h"
#include "platform/printdoc.h"
#include "printing/fvsp.h"

namespace tlv {

inline bool printeverypage(form& preview) {
    return static_cast<FVSP&>(preview).printpages(1, VSPrinter().pagecount());
}

} // namespace tlv
