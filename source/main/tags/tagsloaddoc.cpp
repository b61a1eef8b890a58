// The document-loading service loop of the tag run.
#include "tags/tagrun.h"

namespace tlv {

void tagsloaddocloop() {}

} // namespace tlv
