// Linked into every program of the sanitizer build, so that ctest and a run by hand judge alike.

extern "C" {

const char* __asan_default_options() { return "check_initialization_order=1:strict_init_order=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// Only for memory that a library takes for itself and that no call of ours could give back.
const char* __lsan_default_suppressions() {
  // Fontconfig links its configuration and font list by offsets, which the leak checker cannot follow.
  return "leak:libfontconfig.so\n"
         // SDL connects to the session bus as it starts, and a failed attempt drops a buffer.
         "leak:libdbus-1.so\n";
}

// Libraries stay loaded. What Mesa's driver keeps in its globals would look leaked once the driver was gone.
int dlclose(void*) { return 0; }
}
