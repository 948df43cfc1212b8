// Linked into every program of a sanitizer build. Only leaks inside system libraries belong here.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";  // It keeps its configuration until the process ends.
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
