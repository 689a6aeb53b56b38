#include "ReaderSandbox.h"

#include <fcntl.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>

#include <cerrno>
#include <memory>

namespace hw {

namespace {

struct FilterDeleter {
    void operator()(void* filter) const { seccomp_release(filter); }
};

// Everything the reading needs once the program runs: memory, reading and writing what is open,
// the copy of the file in memory that chmlib opens by name, and ending. The sanitizers' runtimes
// use a few more that give nothing away: sizes, signal stacks, the program's own name, and a
// pipe of their own through which they test whether memory can be read.
constexpr int Allowed[] = {
    SCMP_SYS(read),         SCMP_SYS(pread64),        SCMP_SYS(readv),
    SCMP_SYS(write),        SCMP_SYS(writev),         SCMP_SYS(pwrite64),
    SCMP_SYS(lseek),        SCMP_SYS(close),          SCMP_SYS(fstat),
    SCMP_SYS(newfstatat),   SCMP_SYS(statx),          SCMP_SYS(stat),
    SCMP_SYS(fcntl),        SCMP_SYS(memfd_create),   SCMP_SYS(ftruncate),
    SCMP_SYS(mmap),         SCMP_SYS(munmap),         SCMP_SYS(mremap),
    SCMP_SYS(mprotect),     SCMP_SYS(madvise),        SCMP_SYS(brk),
    SCMP_SYS(futex),        SCMP_SYS(getrandom),      SCMP_SYS(clock_gettime),
    SCMP_SYS(gettid),       SCMP_SYS(getpid),         SCMP_SYS(sched_yield),
    SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn),
    SCMP_SYS(sigaltstack),  SCMP_SYS(prlimit64),      SCMP_SYS(getrlimit),
    SCMP_SYS(exit),         SCMP_SYS(exit_group),     SCMP_SYS(pipe2),
    SCMP_SYS(pipe),         SCMP_SYS(readlink),       SCMP_SYS(readlinkat),
};

} // namespace

bool ReaderSandbox::enter() {
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    const std::unique_ptr<void, FilterDeleter> filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
    if (!filter)
        return false;
    void* ctx = filter.get();
    for (const int call : Allowed) {
        if (seccomp_rule_add(ctx, SCMP_ACT_ALLOW, call, 0) != 0)
            return false;
    }
    // Files open for reading only; O_RDONLY is 0, so every other way of opening is a bit set.
    const scmp_datum_t writing =
        O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY);
    if (seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(openat), 1,
                         SCMP_A2(SCMP_CMP_MASKED_EQ, writing, 0)) != 0 ||
        seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(open), 1,
                         SCMP_A1(SCMP_CMP_MASKED_EQ, writing, 0)) != 0)
        return false;
    // Whether standard error is a terminal; no other control of a device.
    if (seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(ioctl), 1,
                         SCMP_A1(SCMP_CMP_EQ, scmp_datum_t(TCGETS))) != 0)
        return false;
    // abort() signals the process itself, and only that is allowed.
    if (seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                         SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(getpid()))) != 0)
        return false;
    return seccomp_load(ctx) == 0;
}

} // namespace hw
