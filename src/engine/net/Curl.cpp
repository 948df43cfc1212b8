/*
 * Opens libcurl at run time and fills a table of function pointers that callers use in place of
 * linked functions. The result is all or nothing: either the table is complete or callers get
 * null.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <optional>

namespace engine {
namespace {

// The name under which every libcurl 7 and 8 is installed.
constexpr const char* kLibrary = "libcurl.so.4";

// The pointer's type comes from the field it fills, and nothing checks that the symbol has that
// type, so name and field must be paired with care.
template <class Function>
bool Find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

std::optional<CurlFunctions> Load() {
    // Kept open for the rest of the process, as transfers may run until it ends.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    CurlFunctions curl{};
    // The chain stops at the first symbol that is missing, which leaves the later fields null.
    const bool found =
        Find(library, "curl_easy_init", curl.easyInit) &&
        Find(library, "curl_easy_setopt", curl.easySetopt) &&
        Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
        Find(library, "curl_easy_strerror", curl.easyStrerror) &&
        Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
        Find(library, "curl_multi_init", curl.multiInit) &&
        Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
        Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
        Find(library, "curl_multi_perform", curl.multiPerform) &&
        Find(library, "curl_multi_info_read", curl.multiInfoRead) &&
        Find(library, "curl_multi_strerror", curl.multiStrerror) &&
        Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
        Find(library, "curl_slist_append", curl.slistAppend) &&
        Find(library, "curl_slist_free_all", curl.slistFreeAll) && Find(library, "curl_url", curl.url) &&
        Find(library, "curl_url_set", curl.urlSet) && Find(library, "curl_url_get", curl.urlGet) &&
        Find(library, "curl_url_cleanup", curl.urlCleanup) && Find(library, "curl_free", curl.free);
    if (!found) return std::nullopt;
    return curl;
}

}  // namespace

const CurlFunctions* Curl() {
    // Initialised once, even if several threads arrive together. A failure is remembered as well:
    // later calls return null without trying to load again.
    static const std::optional<CurlFunctions> functions = Load();
    return functions ? &*functions : nullptr;
}

}  // namespace engine
