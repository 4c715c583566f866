/* Hands scenes to llvmpipe's drawing threads as the game's frames do: a layer drawn in PARTS pieces, each handed over
 * (glFlush), then a screen that shows the layer, after a pause of SPIN microseconds, and a glFinish every FINISH
 * frames; with HOLD 1 each hand-over is held by a sync object, as the game holds it (gl/Target.cpp). On Debian 12's
 * Mesa a scene's fence can be freed while its last drawing thread still signals it (docs/faults.md); with
 * MALLOC_PERTURB_ set that thread then waits on freed memory, and a frame that takes ten seconds aborts the program.
 * late_signal.c makes it happen in seconds:
 *
 *   cc -O2 -shared -fPIC -o late_signal.so tools/faults/late_signal.c
 *   cc -O2 -o handovers tools/faults/handovers.c $(pkg-config --cflags --libs epoxy) -lpthread
 *   LP_NUM_THREADS=2 MALLOC_PERTURB_=165 LD_PRELOAD=./late_signal.so ./handovers FRAMES PARTS FINISH SPIN HOLD
 */
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static volatile long framesDrawn;

/* A frame that takes ten seconds has stalled: a drawing thread waits on a fence whose memory is gone. */
static void* Watch(void* unused) {
  for (long seen = -1; seen != framesDrawn;) {
    seen = framesDrawn;
    sleep(10);
  }
  fprintf(stderr, "stalled at frame %ld\n", framesDrawn);
  abort();
  return unused;
}

static const char* kVertex =
    "#version 300 es\nlayout(location = 0) in vec2 position;\nout vec2 uv;\n"
    "void main() { uv = position * .5 + .5; gl_Position = vec4(position, 0., 1.); }\n";
static const char* kFragment =
    "#version 300 es\nprecision mediump float;\nuniform sampler2D map;\nuniform vec4 tint;\nin vec2 uv;\nout vec4 "
    "color;\n"
    "void main() { color = texture(map, uv) * .5 + tint; }\n";

/* As the game does: a sync object holds the fence of the work handed over so far, until two frames later. */
static void HoldHandedOverWork(long frame) {
  static GLsync syncs[3][16];
  static int counts[3];
  static long cleared = -1;
  if (cleared != frame) {
    for (int k = 0; k < counts[(frame + 1) % 3]; ++k) glDeleteSync(syncs[(frame + 1) % 3][k]);
    counts[(frame + 1) % 3] = 0;
    cleared = frame;
  }
  if (counts[frame % 3] < 16) syncs[frame % 3][counts[frame % 3]++] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

static GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, NULL);
  glCompileShader(shader);
  return shader;
}

typedef struct {
  GLuint framebuffer, texture, depth;
  int size;
} Target;

static Target MakeTarget(int size) {
  Target t = {0, 0, 0, size};
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  return t;
}

int main(int argc, char** argv) {
  const long frames = argc > 1 ? atol(argv[1]) : 100000;
  int flushes = argc > 2 ? atoi(argv[2]) : 4;
  int finishEvery = argc > 3 ? atoi(argv[3]) : 1;
  long spin = argc > 4 ? atol(argv[4]) : 0;
  const int hold = argc > 5 ? atoi(argv[5]) : 0;
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, NULL, NULL);
  eglInitialize(display, NULL, NULL);
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return 1;
  printf("%s\n", glGetString(GL_RENDERER));
  GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  glUseProgram(program);
  Target layer = MakeTarget(128), screen = MakeTarget(256);
  static const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
  glEnable(GL_DEPTH_TEST);
  pthread_t watcher;
  pthread_create(&watcher, NULL, Watch, NULL);
  struct timespec began, now;
  clock_gettime(CLOCK_MONOTONIC, &began);
  for (long frame = 0; frame < frames; ++frame, ++framesDrawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    if (hold) HoldHandedOverWork(frame);
    glViewport(0, 0, layer.size, layer.size);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, screen.texture);
    for (int k = 0; k < flushes; ++k) {
      glUniform4f(glGetUniformLocation(program, "tint"), k * .1f, 0, 0, 1);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      glFlush();
      if (hold) HoldHandedOverWork(frame);
    }
    struct timespec spun, spinning;
    clock_gettime(CLOCK_MONOTONIC, &spun);
    do clock_gettime(CLOCK_MONOTONIC, &spinning);
    while ((spinning.tv_sec - spun.tv_sec) * 1000000 + (spinning.tv_nsec - spun.tv_nsec) / 1000 < spin);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    if (hold) HoldHandedOverWork(frame);
    glViewport(0, 0, screen.size, screen.size);
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (frame % finishEvery == finishEvery - 1) glFinish();
    if (frame % 100 == 0) {
      clock_gettime(CLOCK_MONOTONIC, &now);
      printf("frame %ld %.0f s\n", frame, difftime(now.tv_sec, began.tv_sec));
      fflush(stdout);
    }
  }
  glFinish();
  printf("done %ld frames\n", frames);
  return 0;
}
