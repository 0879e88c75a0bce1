// Part of every sanitized program, so that the leak check reports our leaks and not the system's.

/// Keeps the graphics and sound drivers loaded. What they hold in their globals would look leaked once they
/// were gone, from code that no suppression could name.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL never shuts D-Bus down, and the C library loses its copy of LOCPATH in newlocale. Nothing of ours is
/// allocated from inside either.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:__argz_add_sep\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
