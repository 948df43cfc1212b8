// Linked into every program of a sanitizer build. Only findings inside system libraries belong here.

extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\n"                    // It keeps its configuration until the process ends.
           "leak:libdbus-1.so\n";  // The window's system library opens a bus connection it never closes.
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

// The content tool draws with these libraries. They are built without the thread sanitizer and take their
// locks and recycle their memory out of its sight, so it would see races in every picture. Their calls
// into the sanitizer's interceptors are therefore ignored, and so are races with a frame inside them.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:librsvg-2.so\n"
           "called_from_lib:libcairo.so\n"
           "called_from_lib:libpango-1.0.so\n"
           "called_from_lib:libpangocairo-1.0.so\n"
           "called_from_lib:libpangoft2-1.0.so\n"
           "called_from_lib:libharfbuzz.so\n"
           "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libfreetype.so\n"
           "race:libglib-2.0.so\n"
           "race:libgobject-2.0.so\n"
           "race:librsvg-2.so\n"
           "race:libcairo.so\n"
           "race:libpango\n"
           "race:libharfbuzz.so\n"
           "race:libfontconfig.so\n"
           "race:libfreetype.so\n"
           // Its digest lives in memory that the library hands from thread to thread.
           "race:content::Key::Add\n"
           // The tests' HTTP server is built without the thread sanitizer. The first of its workers to read a
           // request fills a function-local table of method names, and the others then take the guard's
           // fast path, a load the sanitizer cannot see, so their lookups in that table look unordered. Only
           // the copies and compares the library makes itself are ignored: a race suppression would match
           // its frame under every handler and hide the handlers' own races too.
           "called_from_lib:libcpp-httplib.so\n";
}

extern "C" const char* __tsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
