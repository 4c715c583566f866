/* The least that a program pays to draw here: SDL2 and OpenGL ES 3, the same loader as the game, a clear and one
 * textured quad over the whole picture a frame. It is the yardstick of bench/frames.py and bench/startup.py.
 *
 *   nuvo-bare-quad [--size WxH]               a window, drawn every frame until it is closed
 *   nuvo-bare-quad [--size WxH] --frames N    N frames into a picture of that size, each finished as the play tool's
 *                                             --draw finishes them; prints "frames N median X" in milliseconds
 */
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static const char* kVertexShader =
    "#version 300 es\n"
    "out vec2 uv;\n"
    "void main() {\n"
    "  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);\n"
    "  uv = corner;\n"
    "  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

static const char* kFragmentShader =
    "#version 300 es\n"
    "precision mediump float;\n"
    "uniform sampler2D picture;\n"
    "in vec2 uv;\n"
    "out vec4 color;\n"
    "void main() { color = texture(picture, uv); }\n";

static void Fail(const char* what, const char* why) {
  fprintf(stderr, "nuvo-bare-quad: %s: %s\n", what, why);
  exit(1);
}

static GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, NULL);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[512];
    glGetShaderInfoLog(shader, sizeof log, NULL, log);
    Fail("shader", log);
  }
  return shader;
}

/* A soft pastel gradient with mipmaps, so that sampling costs what a picture of the game costs. The levels are halved
 * here, as the game halves its pictures: the driver's own mipmap generation compiles shaders of its own on the software
 * renderer, which took longer than all else before the first picture. */
static void MakePicture(void) {
  enum { kSide = 512, kLevels = 10 };
  static unsigned char pixels[kSide * kSide * 4];
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      unsigned char* pixel = &pixels[(y * kSide + x) * 4];
      pixel[0] = (unsigned char)(200 + x * 55 / kSide);
      pixel[1] = (unsigned char)(120 + y * 100 / kSide);
      pixel[2] = (unsigned char)(230 - x * 40 / kSide);
      pixel[3] = 255;
    }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, kSide, kSide);
  for (int level = 0, side = kSide; level < kLevels; ++level, side /= 2) {
    /* In place: each pixel of the smaller level is written where none of the larger is still to be read. */
    if (level > 0)
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
          for (int channel = 0; channel < 4; ++channel) {
            const unsigned char* above = &pixels[(2 * y * 2 * side + 2 * x) * 4 + channel];
            const int below = 2 * side * 4;
            pixels[(y * side + x) * 4 + channel] =
                (unsigned char)((above[0] + above[4] + above[below] + above[below + 4] + 2) / 4);
          }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

static void Draw(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.95f, 0.35f, 0.6f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

static double Milliseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

static int ByValue(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

/* Into a picture of its own, as the play tool draws, so that no window system's copy is counted. */
static void TimeFrames(int width, int height, int frames) {
  GLuint target = 0, framebuffer = 0;
  glGenRenderbuffers(1, &target);
  glBindRenderbuffer(GL_RENDERBUFFER, target);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Fail("picture", "incomplete");
  double* times = calloc((size_t)frames, sizeof *times);
  for (int frame = 0; frame < frames; ++frame) {
    const double began = Milliseconds();
    Draw(width, height);
    glFinish();
    times[frame] = Milliseconds() - began;
  }
  qsort(times, (size_t)frames, sizeof *times, ByValue);
  printf("frames %d median %.2f\n", frames, times[frames / 2]);
  free(times);
}

static void ShowWindow(SDL_Window* window) {
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Draw(width, height);
    SDL_GL_SwapWindow(window);
  }
}

int main(int argc, char** argv) {
  int width = 1366, height = 768, frames = 0;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) Fail("--size", "expected WxH");
    } else if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      frames = atoi(argv[++i]);
      if (frames < 1) Fail("--frames", "expected a count above 0");
    } else {
      Fail(argv[i], "not an option; see the top of bench/bare_quad.c");
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("SDL", SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  const Uint32 flags = SDL_WINDOW_OPENGL | (frames ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window =
      SDL_CreateWindow("Bare quad", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
  if (!window) Fail("window", SDL_GetError());
  if (!SDL_GL_CreateContext(window)) Fail("OpenGL ES 3", SDL_GetError());
  SDL_GL_SetSwapInterval(0);

  GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  glLinkProgram(program);
  glUseProgram(program);
  GLuint vertices = 0;
  glGenVertexArrays(1, &vertices);
  glBindVertexArray(vertices);
  MakePicture();

  if (frames)
    TimeFrames(width, height, frames);
  else
    ShowWindow(window);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
