/* Runs a command and reports what it used, for bench/total-analysis:
 *
 *   kovex_measure REPORT COMMAND [ARG...]
 *
 * writes "wall_seconds cpu_seconds peak_rss_kib exit_status" to the file
 * REPORT. Started from this small program rather than from the benchmark's
 * interpreter, so that the peak memory is the command's own and not that of
 * the interpreter it was forked from. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s REPORT COMMAND [ARG...]\n", argv[0]);
    return 2;
  }
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = fork();
  if (pid < 0) {
    perror("kovex_measure: fork");
    return 2;
  }
  if (pid == 0) {
    execv(argv[2], argv + 2);
    perror("kovex_measure: exec");
    _exit(127);
  }
  int status;
  struct rusage use;
  if (wait4(pid, &status, 0, &use) != pid) {
    perror("kovex_measure: wait");
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  FILE* report = fopen(argv[1], "w");
  if (!report) {
    perror("kovex_measure: report");
    return 2;
  }
  double wall = (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) / 1e9;
  double cpu = (double)use.ru_utime.tv_sec + (double)use.ru_utime.tv_usec / 1e6 + (double)use.ru_stime.tv_sec +
               (double)use.ru_stime.tv_usec / 1e6;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  fprintf(report, "%.9f %.6f %ld %d\n", wall, cpu, use.ru_maxrss, code);
  return fclose(report) == 0 ? 0 : 2;
}
