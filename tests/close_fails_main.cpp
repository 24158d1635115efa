// divisors-close-fails: runs a program whose close of standard output fails
// with EIO, as on a file system that reports a delayed write error only at
// close. Test-only. Usage: divisors-close-fails <program> [args...]
//
// A seccomp filter makes the kernel answer close(1) with EIO. The C library
// calls close itself, so an LD_PRELOAD shim could not reach it. A standard
// output that is already closed gets no filter: only an open file can fail
// at close, and the program must still see EBADF for a closed one.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace {

// The build names this architecture's AUDIT_ARCH_ constant.
constexpr unsigned kArch = DIVISORS_AUDIT_ARCH;

bool fail_close_of_stdout() {
  // Any other architecture's system-call numbers mean something else, so
  // the filter lets such calls through untouched.
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 0, 5),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_close, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 1, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter = {sizeof program / sizeof program[0], program};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fputs("usage: divisors-close-fails <program> [args...]\n", stderr);
    return 2;
  }
  if (fcntl(1, F_GETFD) != -1 && !fail_close_of_stdout()) {
    std::perror("divisors-close-fails: seccomp");
    return 2;
  }
  execv(argv[1], argv + 1);
  std::perror("divisors-close-fails: exec");
  return 2;
}
