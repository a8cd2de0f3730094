// Starts a program and watches the X display from outside: prints the time from process start
// until the program's first top-level window is mapped, then, once the window has been up for a
// while, the peak memory (VmHWM) of the process; then ends the program.
//
//   startup_watch SETTLE_MS PROGRAM [ARGS...]
//   output: "startup_ms <ms>" and "peak_kb <kB>" on stdout
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

long PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  // Without a window manager, top-level windows are the root's children: their MapNotify
  // reaches whoever selected SubstructureNotify on the root.
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(ConnectionNumber(display));
    execv(argv[2], argv + 2);
    _exit(127);
  }

  const int fd = ConnectionNumber(display);
  double mapped = -1;
  while (mapped < 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == root) {
        mapped = NowMs();
        break;
      }
    }
    if (mapped >= 0) break;
    if (NowMs() - start > 20000) {
      std::fprintf(stderr, "no window was mapped within 20 s\n");
      Stop(pid);
      return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "the program ended before it mapped a window\n");
      return 1;
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 50);
  }

  usleep(static_cast<useconds_t>(settleMs) * 1000);
  const long peak = PeakKb(pid);
  Stop(pid);
  XCloseDisplay(display);
  std::printf("startup_ms %.2f\npeak_kb %ld\n", mapped - start, peak);
  return 0;
}
