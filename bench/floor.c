/* The physical floor of a scripted total analysis: a program that starts
 * itself as many times as the planner's programs start and does as many
 * write-fsync-rename saves as they do, and nothing else.
 *
 *   kovex_floor STARTS SAVES   (the later starts add their number)
 *
 * Each start does its share of the saves, each as safe as the planner's: a
 * 108-byte record written to a new temporary file, synced, closed and renamed
 * over FLOOR<n>.DAT in the current folder, then the folder synced. Then it
 * starts itself again as the next start. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int save(int n) {
  char name[32], temp[40], record[108];
  snprintf(name, sizeof name, "FLOOR%d.DAT", n % 10);
  snprintf(temp, sizeof temp, ".%s.tmp", name);
  memset(record, ' ', sizeof record);
  memcpy(record, &n, sizeof n);
  int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (write(fd, record, sizeof record) != (ssize_t)sizeof record || fsync(fd) != 0) {
    close(fd);
    return -1;
  }
  if (close(fd) != 0 || rename(temp, name) != 0) return -1;
  int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  int synced = fsync(dir);
  return close(dir) == 0 ? synced : -1;
}

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fprintf(stderr, "usage: %s STARTS SAVES\n", argv[0]);
    return 2;
  }
  long starts = strtol(argv[1], NULL, 10), saves = strtol(argv[2], NULL, 10);
  long start = argc == 4 ? strtol(argv[3], NULL, 10) : 0; /* this start's number */
  if (starts < 1 || saves < 0 || start < 0 || start >= starts) return 2;
  /* Start k does saves k*S/N up to (k+1)*S/N. */
  for (long s = start * saves / starts; s < (start + 1) * saves / starts; ++s)
    if (save((int)s) != 0) {
      perror("kovex_floor: save");
      return 1;
    }
  if (start + 1 == starts) return 0;
  char next[24];
  snprintf(next, sizeof next, "%ld", start + 1);
  execl("/proc/self/exe", argv[0], argv[1], argv[2], next, (char*)NULL);
  perror("kovex_floor: exec");
  return 1;
}
