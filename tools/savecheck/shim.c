// Fault injection for the save path, preloaded into the game (LD_PRELOAD).
//
// Every write, fsync, rename and unlink that touches the storage directory is a step. With
// SAVECHECK_KILL_AT=k the process raises SIGKILL just before its k-th step; with
// SAVECHECK_SPACE=n writes into the directory fail with ENOSPC once n bytes have gone in, as on a
// full disk. SAVECHECK_DIR names the directory; SAVECHECK_COUNT names a file that gets the number
// of steps taken, so a run without faults measures how many steps a save has.
#define _GNU_SOURCE  // NOLINT(bugprone-reserved-identifier): glibc's switch for RTLD_NEXT
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#define MAX_FDS 4096

static char dir[PATH_MAX];
static size_t dirLength;
static long killAt = -1;
static long long space = -1;
static long steps;
static long long written;
static unsigned char watched[MAX_FDS];
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void countSteps(void);

__attribute__((constructor)) static void setUp(void) {
    const char* d = getenv("SAVECHECK_DIR");
    if (d && realpath(d, dir)) dirLength = strlen(dir);
    const char* k = getenv("SAVECHECK_KILL_AT");
    if (k && *k) killAt = atol(k);
    const char* s = getenv("SAVECHECK_SPACE");
    if (s && *s) space = atoll(s);
    atexit(countSteps);
}

static void countSteps(void) {
    const char* out = getenv("SAVECHECK_COUNT");
    if (!out || !*out) return;
    FILE* f = fopen(out, "w");
    if (!f) return;
    fprintf(f, "%ld %lld\n", steps, written);
    fclose(f);
}

// Whether a path lies in the storage directory; relative paths are taken from the working one.
static int inside(const char* path) {
    if (!dirLength || !path) return 0;
    char absolute[PATH_MAX];
    if (path[0] != '/') {
        if (!getcwd(absolute, sizeof absolute)) return 0;
        size_t n = strlen(absolute);
        snprintf(absolute + n, sizeof absolute - n, "/%s", path);
        path = absolute;
    }
    return strncmp(path, dir, dirLength) == 0 && (path[dirLength] == '/' || path[dirLength] == 0);
}

static void step(void) {
    pthread_mutex_lock(&lock);
    const long now = ++steps;
    pthread_mutex_unlock(&lock);
    if (killAt > 0 && now >= killAt) {
        countSteps();
        raise(SIGKILL);
    }
}

#define REAL(name, type)  \
    static type real = 0; \
    if (!real) real = (type)dlsym(RTLD_NEXT, name)

typedef int (*OpenFn)(const char*, int, ...);
typedef int (*FdFn)(int);
typedef ssize_t (*WriteFn)(int, const void*, size_t);
typedef int (*RenameFn)(const char*, const char*);
typedef int (*PathFn)(const char*);

static int track(int fd, const char* path) {
    if (fd >= 0 && fd < MAX_FDS) watched[fd] = (unsigned char)inside(path);
    return fd;
}

/* The mode that follows the flags of open() when it may create the file. */
#define TAKE_MODE(flags, mode)                 \
    do {                                       \
        if ((flags) & (O_CREAT | O_TMPFILE)) { \
            va_list ap;                        \
            va_start(ap, flags);               \
            (mode) = va_arg(ap, mode_t);       \
            va_end(ap);                        \
        }                                      \
    } while (0)

int open(const char* path, int flags, ...) {
    REAL("open", OpenFn);
    mode_t mode = 0;
    TAKE_MODE(flags, mode);
    return track(real(path, flags, mode), path);
}

int open64(const char* path, int flags, ...) {
    REAL("open64", OpenFn);
    mode_t mode = 0;
    TAKE_MODE(flags, mode);
    return track(real(path, flags, mode), path);
}

int close(int fd) {
    REAL("close", FdFn);
    if (fd >= 0 && fd < MAX_FDS) watched[fd] = 0;
    return real(fd);
}

ssize_t write(int fd, const void* buffer, size_t n) {
    REAL("write", WriteFn);
    if (fd >= 0 && fd < MAX_FDS && watched[fd]) {
        step();
        if (space >= 0) {
            long long left = space - written;
            if (left <= 0) {
                errno = ENOSPC;
                return -1;
            }
            if ((long long)n > left) n = (size_t)left;
        }
        ssize_t done = real(fd, buffer, n);
        if (done > 0) written += done;
        return done;
    }
    return real(fd, buffer, n);
}

int fsync(int fd) {
    REAL("fsync", FdFn);
    if (fd >= 0 && fd < MAX_FDS && watched[fd]) step();
    return real(fd);
}

int fdatasync(int fd) {
    REAL("fdatasync", FdFn);
    if (fd >= 0 && fd < MAX_FDS && watched[fd]) step();
    return real(fd);
}

int rename(const char* from, const char* to) {
    REAL("rename", RenameFn);
    if (inside(from) || inside(to)) step();
    return real(from, to);
}

int unlink(const char* path) {
    REAL("unlink", PathFn);
    if (inside(path)) step();
    return real(path);
}
