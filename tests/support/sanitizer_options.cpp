/// The OpenGL driver is unloaded without freeing its globals, and by then its code has no name.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
