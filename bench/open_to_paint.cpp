// Whole-process start-up benchmark on a real X server (run it under Xvfb):
// starts each program in turn, times the start → window mapped → first paint
// → last paint (the screen stays quiet for a set time), reads the peak memory and the CPU
// time, optionally sends key strokes (tab switches) and times their repaint,
// then ends the program. The programs are interleaved run by run and the
// medians are printed with their ratios to the first program.
//
//   open_to_paint [--runs N] [--quiet MS] [--timeout MS] [--keys NAME=K1,K2...]
//                 NAME=COMMAND [NAME=COMMAND...]
//
// A COMMAND is split at blanks. Keys are X key names with modifiers joined by
// "+", e.g. "ctrl+F4".
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

struct Program {
  std::string name;
  std::vector<std::string> command;
  std::vector<std::string> keys;
};

struct Run {
  double mappedMs = 0;
  double firstPaintMs = 0;  // the first damage once a window was mapped
  double paintedMs = 0;
  double cpuMs = 0;  // of the program until its last paint
  double peakMb = 0;
  std::vector<double> keyMs;
};

struct Options {
  int runs = 15;
  int quietMs = 400;
  int timeoutMs = 20000;
  std::vector<Program> programs;
};

// CPU time of every thread of the process, from the scheduler's figures.
double cpuMsOf(pid_t pid) {
  const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(taskDir.c_str());
  if (!dir) return 0;
  double nanoseconds = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream in(taskDir + "/" + entry->d_name + "/schedstat");
    double runNs = 0;
    if (in >> runNs) nanoseconds += runNs;
  }
  closedir(dir);
  return nanoseconds / 1e6;
}

// Peak resident memory (VmHWM) in MB.
double peakMbOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

class ScreenWatch {
 public:
  ScreenWatch() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    int error = 0;
    int major = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error))
      throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(display_, &error, &error, &major, &major))
      throw std::runtime_error("the X server has no XTEST extension");
    root_ = DefaultRootWindow(display_);
    // New top-level windows and everything drawn anywhere on the screen.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XDamageCreate(display_, root_, XDamageReportRawRectangles);
    XSync(display_, False);
  }
  ~ScreenWatch() { XCloseDisplay(display_); }

  // Handles what has arrived; updates the times of the first map and the
  // first and last damage.
  void drain(std::optional<Clock::time_point>& mapped, Clock::time_point& lastDamage) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      const auto now = Clock::now();
      if (event.type == MapNotify) {
        if (!mapped) mapped = now;
        window_ = event.xmap.window;
      } else if (event.type == damageEvent_ + XDamageNotify) {
        lastDamage = now;
        if (mapped && !firstDamage_) firstDamage_ = now;
      }
    }
  }

  // Waits for the next event or the timeout.
  void wait(int timeoutMs) {
    if (XPending(display_) > 0) return;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, std::max(timeoutMs, 0));
  }

  void forgetWindow() {
    window_ = 0;
    firstDamage_.reset();
  }
  std::optional<Clock::time_point> firstDamage() const { return firstDamage_; }

  // Without a window manager nothing makes the program's window active, and
  // Qt takes no shortcut keys until it is.
  void focusProgramWindow() {
    if (window_ == 0) return;
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XFlush(display_);
  }

  // Presses and releases a key with its modifiers.
  void sendKeys(const std::string& chord) {
    std::vector<KeyCode> codes;
    for (const std::string& name : split(chord, '+')) {
      KeySym sym = XStringToKeysym(name.c_str());
      if (name == "ctrl") sym = XK_Control_L;
      if (name == "shift") sym = XK_Shift_L;
      if (name == "alt") sym = XK_Alt_L;
      if (sym == NoSymbol) throw std::runtime_error("unknown key: " + name);
      codes.push_back(XKeysymToKeycode(display_, sym));
    }
    for (KeyCode code : codes) XTestFakeKeyEvent(display_, code, True, CurrentTime);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
      XTestFakeKeyEvent(display_, *it, False, CurrentTime);
    XFlush(display_);
  }

 private:
  Display* display_ = nullptr;
  Window root_ = 0;
  Window window_ = 0;
  std::optional<Clock::time_point> firstDamage_;
  int damageEvent_ = 0;
};

pid_t start(const Program& program) {
  std::vector<char*> argv;
  for (const std::string& word : program.command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // The programs' own chatter would mix with the table.
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
      _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) throw std::runtime_error("cannot start " + program.command[0]);
  return pid;
}

// Waits until the screen has been quiet for quietMs after the program's
// window was mapped; the time of the last damage, or nothing on a timeout.
std::optional<Clock::time_point> waitUntilQuiet(ScreenWatch& screen, const Options& options,
                                                std::optional<Clock::time_point>& mapped,
                                                Clock::time_point since) {
  Clock::time_point lastDamage = since;
  const auto deadline = since + std::chrono::milliseconds(options.timeoutMs);
  const auto quiet = std::chrono::milliseconds(options.quietMs);
  for (;;) {
    screen.drain(mapped, lastDamage);
    const auto now = Clock::now();
    if (mapped && now - std::max(lastDamage, *mapped) >= quiet) return lastDamage;
    if (now >= deadline) return std::nullopt;
    const auto quietEnd = mapped ? std::max(lastDamage, *mapped) + quiet : deadline;
    screen.wait(static_cast<int>(msSince(now, std::min(quietEnd, deadline))) + 1);
  }
}

void stop(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

std::optional<Run> runOnce(ScreenWatch& screen, const Program& program, const Options& options) {
  std::optional<Clock::time_point> mapped;
  Clock::time_point ignored;
  screen.drain(mapped, ignored);  // whatever the previous program left behind
  mapped.reset();
  screen.forgetWindow();
  const auto started = Clock::now();
  const pid_t pid = start(program);
  const auto painted = waitUntilQuiet(screen, options, mapped, started);
  if (!painted) {
    stop(pid);
    return std::nullopt;
  }
  Run run;
  run.mappedMs = msSince(started, *mapped);
  run.firstPaintMs = msSince(started, screen.firstDamage().value_or(*painted));
  run.paintedMs = msSince(started, *painted);
  run.cpuMs = cpuMsOf(pid);
  if (!program.keys.empty()) {
    screen.focusProgramWindow();
    waitUntilQuiet(screen, options, mapped, Clock::now());
  }
  for (const std::string& key : program.keys) {
    const auto sent = Clock::now();
    screen.sendKeys(key);
    const auto repainted = waitUntilQuiet(screen, options, mapped, sent);
    run.keyMs.push_back(repainted ? msSince(sent, *repainted) : -1);
  }
  run.peakMb = peakMbOf(pid);
  stop(pid);
  return run;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Options readOptions(int argc, char** argv) {
  Options options;
  std::map<std::string, std::vector<std::string>> keys;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) {
      options.runs = std::stoi(argv[++i]);
    } else if (arg == "--quiet" && hasValue) {
      options.quietMs = std::stoi(argv[++i]);
    } else if (arg == "--timeout" && hasValue) {
      options.timeoutMs = std::stoi(argv[++i]);
    } else if (arg == "--keys" && hasValue) {
      const std::string value = argv[++i];
      const auto eq = value.find('=');
      if (eq == std::string::npos) throw std::runtime_error("--keys NAME=K1,K2...");
      keys[value.substr(0, eq)] = split(value.substr(eq + 1), ',');
    } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
      options.programs.push_back({arg.substr(0, eq), split(arg.substr(eq + 1), ' '), {}});
    } else {
      throw std::runtime_error("unknown argument: " + arg);
    }
  }
  if (options.programs.empty()) throw std::runtime_error("no program given (NAME=COMMAND)");
  for (Program& program : options.programs) {
    if (program.command.empty()) throw std::runtime_error("empty command for " + program.name);
    if (keys.count(program.name)) program.keys = keys[program.name];
  }
  return options;
}

void printResults(const Options& options, const std::vector<std::vector<Run>>& runs) {
  auto medianOf = [&](std::size_t p, auto field) {
    std::vector<double> values;
    for (const Run& run : runs[p]) values.push_back(field(run));
    return median(values);
  };
  const double refFirst = medianOf(0, [](const Run& r) { return r.firstPaintMs; });
  const double refPaint = medianOf(0, [](const Run& r) { return r.paintedMs; });
  const double refPeak = medianOf(0, [](const Run& r) { return r.peakMb; });
  std::printf("%-14s %5s %9s %9s %10s %8s %9s %7s %7s %7s\n", "program", "runs", "mapped",
              "1st paint", "painted", "cpu", "peak MB", "1st×", "paint×", "peak×");
  for (std::size_t p = 0; p < options.programs.size(); ++p) {
    if (runs[p].empty()) {
      std::printf("%-14s no complete run\n", options.programs[p].name.c_str());
      continue;
    }
    const double first = medianOf(p, [](const Run& r) { return r.firstPaintMs; });
    const double painted = medianOf(p, [](const Run& r) { return r.paintedMs; });
    const double peak = medianOf(p, [](const Run& r) { return r.peakMb; });
    std::printf("%-14s %5zu %7.1fms %7.1fms %8.1fms %6.1fms %9.1f %7.2f %7.2f %7.2f\n",
                options.programs[p].name.c_str(), runs[p].size(),
                medianOf(p, [](const Run& r) { return r.mappedMs; }), first, painted,
                medianOf(p, [](const Run& r) { return r.cpuMs; }), peak, first / refFirst,
                painted / refPaint, peak / refPeak);
    for (std::size_t k = 0; k < options.programs[p].keys.size(); ++k) {
      std::printf("%-14s   key %-12s repainted after %6.1f ms (median)\n", "",
                  options.programs[p].keys[k].c_str(),
                  medianOf(p, [k](const Run& r) { return r.keyMs[k]; }));
    }
  }
  std::printf("(the quiet time of %d ms after the last paint is not counted)\n", options.quietMs);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = readOptions(argc, argv);
    ScreenWatch screen;
    std::vector<std::vector<Run>> runs(options.programs.size());
    for (int round = 0; round < options.runs; ++round) {
      for (std::size_t p = 0; p < options.programs.size(); ++p) {
        if (auto run = runOnce(screen, options.programs[p], options)) {
          runs[p].push_back(std::move(*run));
        } else {
          std::fprintf(stderr, "%s: no paint within the timeout\n",
                       options.programs[p].name.c_str());
        }
      }
      std::fprintf(stderr, "round %d of %d done\n", round + 1, options.runs);
    }
    printResults(options, runs);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "open_to_paint: %s\n", error.what());
    return 2;
  }
  return 0;
}
