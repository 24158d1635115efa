// divisors-startup: the whole-process cost of programs that read one input
// file, side by side. Each round starts every program once, in turn, with
// the file as standard input and standard output to /dev/null, so that a
// change in the machine's load falls on all of them alike. For each
// program it prints the median, over the rounds, of the time from the
// start of the process to its end, and of the CPU time that the process
// itself took (user and system, from wait4).
//
// hyperfine would start each run with its standard input closed, or
// through a shell that it then subtracts, which on a virtual machine
// varies by more than the differences measured here.
//
// Usage: divisors-startup <rounds> <input file> <program>...
// Prints, a program a line: <program> <median wall µs> <median CPU µs>.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

struct Sample {
  double wall_us;
  double cpu_us;
};

double seconds(const timespec &t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double seconds(const timeval &t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Starts program once with input as its standard input; false if it could
// not start or did not exit with status 0.
bool run_once(const char *program, const char *input, Sample *sample) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char *argv[] = {const_cast<char *>(program), nullptr};
  timespec start{};
  timespec end{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = 0;
  const int error =
      posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    return false;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) {
    return false;
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  sample->wall_us = (seconds(end) - seconds(start)) * 1e6;
  sample->cpu_us = (seconds(usage.ru_utime) + seconds(usage.ru_stime)) * 1e6;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::fprintf(
        stderr, "usage: divisors-startup <rounds> <input file> <program>...\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const char *input = argv[2];
  const std::vector<const char *> programs(argv + 3, argv + argc);
  if (rounds < 1) {
    std::fprintf(stderr, "divisors-startup: rounds must be 1 or more\n");
    return 2;
  }
  std::vector<std::vector<double>> wall(programs.size());
  std::vector<std::vector<double>> cpu(programs.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      Sample sample{};
      if (!run_once(programs[p], input, &sample)) {
        std::fprintf(stderr, "divisors-startup: %s failed\n", programs[p]);
        return 1;
      }
      wall[p].push_back(sample.wall_us);
      cpu[p].push_back(sample.cpu_us);
    }
  }
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("%s\t%.1f\t%.1f\n", programs[p], median(wall[p]),
                median(cpu[p]));
  }
  return 0;
}
