/* Loaded before a program, holds each of llvmpipe's drawing threads for LATE_SIGNAL_US microseconds (300 if unset;
 * 0 still costs a system call) as it wakes the waiters of a fence, while it holds the fence's lock: what a loaded
 * machine does to it now and then, here every time (docs/faults.md).
 *
 *   cc -O2 -shared -fPIC -o late_signal.so tools/faults/late_signal.c
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

int pthread_cond_broadcast(pthread_cond_t* cond) {
  static int (*real)(pthread_cond_t*);
  static long pause = -1;
  if (!real) real = (int (*)(pthread_cond_t*))dlsym(RTLD_NEXT, "pthread_cond_broadcast");
  if (pause < 0) {
    const char* text = getenv("LATE_SIGNAL_US");
    pause = text ? atol(text) : 300;
  }
  char name[16] = "";
  pthread_getname_np(pthread_self(), name, sizeof name);
  if (strncmp(name, "llvmpipe-", 9) == 0) {
    const struct timespec wait = {0, pause * 1000};
    nanosleep(&wait, NULL);
  }
  return real(cond);
}
