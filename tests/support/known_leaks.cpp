// What LeakSanitizer is not to report: the font library never frees a little of its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
