#include "content/pipeline/Key.h"

#include <glib.h>

namespace content {

Key::Key(std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) Add(part);
}

Key& Key::Add(std::string_view part) {
    // The key guards against accidents, not attackers, so the quickest digest will do.
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_MD5);
    for (const std::string_view bytes : {std::string_view(mText), part}) {
        if (bytes.empty()) continue;
        g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()),
                          static_cast<gssize>(bytes.size()));
    }
    mText = g_checksum_get_string(checksum);
    g_checksum_free(checksum);
    return *this;
}

}  // namespace content
