// Linked into every program of a sanitizer build, however it is started.

/// Leaks of the system's libraries, which no program can avoid.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:argz_add_sep\n" // The C library's newlocale, while LOCPATH is set.
           "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// GCC 12's runtime guesses the bounds of a loaded library's thread-local storage, and a wrong
/// guess crashes the leak check at exit.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// Keeps the OpenGL driver loaded to the end. The leaks of an unloaded library have no name that a
/// suppression could match.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
