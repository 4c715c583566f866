// Whether the driver's drawing threads read what a call handed them after the call has returned: the game draws from
// client arrays and uploads from its own pixels, and frees or reuses them at once. Draws as the game does (client
// arrays, glDrawRangeElements, a flush halfway, a texture upload), then scribbles over those arrays and pixels, frees
// them and fills the freed memory before the last flush and the read; the picture must be the one drawn with them left
// alone. With CONTROL set, the scribble comes before the draw, and every round must differ.
//   cc -O1 -o late_reads tools/faults/late_reads.c -lepoxy && ./late_reads 50      (LP_NUM_THREADS as wanted)
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define SIZE 512
#define QUADS 4000

static const char* vs =
    "#version 300 es\nlayout(location=0) in vec2 p; layout(location=1) in vec2 uv; out vec2 t;"
    "void main(){ t=uv; gl_Position=vec4(p,0,1);}";
static const char* fs =
    "#version 300 es\nprecision highp float; in vec2 t; uniform sampler2D map; out vec4 c;"
    "void main(){ vec4 s=vec4(0); for(int i=0;i<8;i++) s+=texture(map,t+float(i)*0.001); c=s/8.0;}";

static GLuint Shader(GLenum kind, const char* src) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, 0);
  glCompileShader(s);
  GLint ok;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char l[999];
    glGetShaderInfoLog(s, 999, 0, l);
    puts(l);
    exit(1);
  }
  return s;
}

static void Fill(float* v, unsigned* ix, unsigned seed) {
  srand(seed);
  for (int q = 0; q < QUADS; ++q) {
    float x = (rand() % 1000) / 500.f - 1, y = (rand() % 1000) / 500.f - 1, w = 0.3f + (rand() % 100) / 200.f;
    float pts[4][4] = {{x, y, 0, 0}, {x + w, y, 1, 0}, {x + w, y + w, 1, 1}, {x, y + w, 0, 1}};
    memcpy(v + q * 16, pts, sizeof pts);
    unsigned b = q * 4, id[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    memcpy(ix + q * 6, id, sizeof id);
  }
}

static void Frame(int scribble, unsigned seed, unsigned char* out) {
  float* v = malloc(sizeof(float) * 16 * QUADS);
  unsigned* ix = malloc(sizeof(unsigned) * 6 * QUADS);
  unsigned char* tex = malloc(256 * 256 * 4);
  Fill(v, ix, seed);
  for (int i = 0; i < 256 * 256 * 4; ++i) tex[i] = (unsigned char)(i * 7 + seed);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 256, GL_RGBA, GL_UNSIGNED_BYTE, tex);
  if (scribble) memset(tex, 0x55, 256 * 256 * 4);
  if (scribble && getenv("CONTROL"))
    for (int i = 0; i < 16 * QUADS; i += 16) v[i] += 0.1f;
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 2, GL_FLOAT, 0, 16, v);
  glVertexAttribPointer(1, 2, GL_FLOAT, 0, 16, v + 2);
  for (int half = 0; half < 2; ++half) {
    glDrawRangeElements(GL_TRIANGLES, 0, QUADS * 4 - 1, QUADS * 3, GL_UNSIGNED_INT, ix + half * QUADS * 3);
    if (half == 0) glFlush();  // as the game hands over the dolls' layer
  }
  if (scribble) {
    memset(v, 0x7f, sizeof(float) * 16 * QUADS);
    memset(ix, 0xff, sizeof(unsigned) * 6 * QUADS);
    free(v);
    free(ix);
    free(tex);
    // Take the freed memory back and fill it, as the game's next allocations would.
    for (int i = 0; i < 64; ++i) memset(malloc(sizeof(float) * 16 * QUADS), 0x33, sizeof(float) * 16 * QUADS);
  }
  glFlush();
  glReadPixels(0, 0, SIZE, SIZE, GL_RGBA, GL_UNSIGNED_BYTE, out);
  if (!scribble) {
    free(v);
    free(ix);
    free(tex);
  }
}

int main(int argc, char** argv) {
  int rounds = argc > 1 ? atoi(argv[1]) : 50;
  EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, 0, 0);
  eglInitialize(d, 0, 0);
  eglBindAPI(EGL_OPENGL_ES_API);
  EGLint attr[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext c = eglCreateContext(d, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attr);
  eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c);
  printf("%s\n", glGetString(GL_RENDERER));
  GLuint fb, target, map;
  glGenFramebuffers(1, &fb);
  glGenTextures(1, &target);
  glGenTextures(1, &map);
  glBindTexture(GL_TEXTURE_2D, target);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, SIZE, SIZE);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  glBindTexture(GL_TEXTURE_2D, map);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 256, 256);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  GLuint p = glCreateProgram();
  glAttachShader(p, Shader(GL_VERTEX_SHADER, vs));
  glAttachShader(p, Shader(GL_FRAGMENT_SHADER, fs));
  glLinkProgram(p);
  glUseProgram(p);
  glViewport(0, 0, SIZE, SIZE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  unsigned char* a = malloc(SIZE * SIZE * 4);
  unsigned char* b = malloc(SIZE * SIZE * 4);
  int differ = 0;
  for (int r = 0; r < rounds; ++r) {
    Frame(0, r, a);
    Frame(1, r, b);
    if (memcmp(a, b, SIZE * SIZE * 4)) {
      ++differ;
      printf("round %d differs\n", r);
    }
  }
  printf("%d rounds, %d differ, error 0x%x\n", rounds, differ, glGetError());
  return getenv("CONTROL") ? differ != rounds : differ != 0;
}
