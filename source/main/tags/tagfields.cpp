/*
 * Creates, reads, writes and clears the 1-based tag arrays, with the index checked on single reads
 * and writes.
 */
#include "tags/tagfields.h"

namespace tlv {

tagfieldarray newtagfields() { return tagfieldarray(tagfieldcount + 1); }

tagdimarray newtagdimensions() { return tagdimarray(tagdimensioncount + 1, 0); }

const std::string& tagfield(const tagfieldarray& fields, std::size_t i) {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string empty;
    if (i < 1 || i > tagfieldcount || i >= fields.size()) return empty;
    return fields[i];
}

void settagfield(tagfieldarray& fields, std::size_t i, std::string text) {
    if (i < 1 || i > tagfieldcount) return;
    // Widening may move the texts, so references got earlier from tagfield can end here.
    if (fields.size() < tagfieldcount + 1) fields.resize(tagfieldcount + 1);
    fields[i] = std::move(text);
}

void clearlinetagfields(tagfieldarray& fields, bool keepfield11) {
    if (fields.size() < tagfieldcount + 1) fields.resize(tagfieldcount + 1);
    for (std::size_t i = 1; i <= tagfieldcount; ++i) {
        const bool keep = i == 1 || (i >= 6 && i <= 10) || (keepfield11 && i == 11);
        if (!keep) fields[i].clear();
    }
}

} // namespace tlv
