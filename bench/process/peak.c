/* Runs a program and writes its peak resident size in KiB to a file: the measure of a process
 * that the benchmarks start. It has to come from a small process of its own: the kernel counts
 * into a started program's peak the memory of the process it was started from.
 *
 *   bench_peak REPORT PROGRAM [ARGS...]   exits with the program's status */
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    fputs("usage: bench_peak REPORT PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[2], NULL, NULL, argv + 2, environ) != 0) return 127;
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return 127;
  FILE* report = fopen(argv[1], "w");
  if (!report) return 127;
  fprintf(report, "%ld\n", usage.ru_maxrss);
  fclose(report);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}
