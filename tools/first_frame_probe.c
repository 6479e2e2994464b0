/* Launch-to-first-frame probe for the bench: starts a program on an X display whose root
 * window is black (Xvfb -br) and reports the milliseconds until any pixel on the screen
 * is not black, i.e. until the program has shown its first drawn frame. The program is
 * then stopped. The same probe times every program, so their figures compare.
 *
 *   first_frame_probe TIMEOUT_SECONDS PROGRAM [ARGS...]
 *
 * Prints the milliseconds on standard output; exits 1 on a timeout or when the program
 * ends before it drew anything. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

static int anything_drawn(Display* d, Window root, int w, int h) {
  XImage* img = XGetImage(d, root, 0, 0, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
  if (!img) return 0;
  int found = 0;
  /* Every fourth pixel of every fourth row: a frame fills far more than that. */
  for (int y = 0; y < h && !found; y += 4)
    for (int x = 0; x < w; x += 4)
      if ((XGetPixel(img, x, y) & 0xffffff) != 0) {
        found = 1;
        break;
      }
  XDestroyImage(img);
  return found;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: first_frame_probe TIMEOUT_SECONDS PROGRAM [ARGS...]\n");
    return 2;
  }
  double timeout = atof(argv[1]);
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "first_frame_probe: cannot open the display\n");
    return 2;
  }
  Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  if (anything_drawn(d, root, a.width, a.height)) {
    fprintf(stderr, "first_frame_probe: the screen is not black before the start (run Xvfb with -br)\n");
    return 2;
  }
  double start = now();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int result = 1;
  while (now() - start < timeout) {
    if (anything_drawn(d, root, a.width, a.height)) {
      printf("%.0f\n", (now() - start) * 1000);
      result = 0;
      break;
    }
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      fprintf(stderr, "first_frame_probe: %s ended before it drew a frame\n", argv[2]);
      child = 0;
      break;
    }
    struct timespec pause = {0, 2000000};
    nanosleep(&pause, NULL);
  }
  if (result) fprintf(stderr, "first_frame_probe: no frame from %s\n", argv[2]);
  if (child > 0) {
    kill(child, SIGTERM);
    double stop = now();
    while (waitpid(child, NULL, WNOHANG) == 0) {
      if (now() - stop > 5) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
        break;
      }
      struct timespec pause = {0, 5000000};
      nanosleep(&pause, NULL);
    }
  }
  XCloseDisplay(d);
  return result;
}
