// Linked into every program of the sanitizer build, so that ctest and a run by hand judge alike.

extern "C" {

const char* __asan_default_options() { return "check_initialization_order=1:strict_init_order=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
// A longer memory of each thread's accesses, for the older side of a race. No lock-order checks: their detector loses
// track of the locks of Mesa's fences, which are freed and made again at every flush, and its failed check then hangs
// the program.
const char* __tsan_default_options() { return "history_size=4:detect_deadlocks=0"; }

// Only for memory that a library takes for itself and that no call of ours could give back.
const char* __lsan_default_suppressions() {
  // Fontconfig links its configuration and font list by offsets, which the leak checker cannot follow.
  return "leak:libfontconfig.so\n"
         // SDL connects to the session bus as it starts, and a failed attempt drops a buffer.
         "leak:libdbus-1.so\n";
}

// Libraries whose threads hand data over by locks, atomics and reference counts that the thread sanitizer cannot see,
// since it sees only code built with it: fontconfig and pango's threads that load and match fonts, and GLib's threads
// in pango and in GStreamer (the live camera's frames, which the game copies only once the sink has handed them over).
// A report is dropped only when one of these libraries is on one of its stacks or made the thread or the memory in it.
// Mesa's drawing threads are not among them: a fence freed under the thread that signals it is reported as a race on
// its 112 bytes, and the game holds each fence so that this cannot happen (docs/faults.md).
const char* __tsan_default_suppressions() {
  return "race:libfontconfig.so\n"
         "race:libpangoft2-1.0.so\n"
         "race:libglib-2.0.so\n"
         "race:libgstreamer-1.0.so\n"
         "race:libgstvideotestsrc.so\n";
}

// Libraries stay loaded. What Mesa's driver keeps in its globals would look leaked once the driver was gone.
int dlclose(void*) { return 0; }
}
