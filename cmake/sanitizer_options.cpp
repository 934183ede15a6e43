#ifdef __SANITIZE_ADDRESS__

/// Keeps drivers loaded. Once the OpenGL driver is gone, what its globals pointed to would count as leaked.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

#endif
