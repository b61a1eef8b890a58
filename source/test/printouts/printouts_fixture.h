// Helpers of the list printout tests: the texts and boxes on the print document's pages.
#pragma once

#include "platform/printdoc.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

// The items of one kind on page `page` (1-based) of the print document.
inline std::vector<print_item> items_of(item_kind kind, int page = 1) {
    std::vector<print_item> out;
    const auto& pages = VSPrinter().pages();
    if (page < 1 || page > static_cast<int>(pages.size())) return out;
    for (const print_item& it : pages[static_cast<std::size_t>(page) - 1].items)
        if (it.kind == kind) out.push_back(it);
    return out;
}

// The first text item on the page holding `part`; an empty item (text "") when none does.
inline print_item text_item(std::string_view part, int page = 1) {
    for (const print_item& it : items_of(item_kind::text, page))
        if (it.text.find(part) != std::string::npos) return it;
    return {};
}

// Every text of every page, in order.
inline std::vector<std::string> all_texts() {
    std::vector<std::string> out;
    for (const print_page& p : VSPrinter().pages())
        for (const print_item& it : p.items)
            if (it.kind == item_kind::text) out.push_back(it.text);
    return out;
}

} // namespace tlv::test
