// Moving files between descriptors, for the fixtures that point the
// standard streams elsewhere. POSIX and Windows copy descriptors; WASI has
// no copy, only a move onto a descriptor that is open, so the twins behind
// this header keep to what both can do.
#ifndef DIVISORS_TESTS_DESCRIPTORS_H
#define DIVISORS_TESTS_DESCRIPTORS_H

namespace fd {

// Moves the file behind fd to a new descriptor and returns that, or -1
// where fd was closed. fd may still name the file after, or be closed: the
// caller places another file on it next.
int set_aside(int fd);

// Makes to name the file behind from, in place of what it named, and
// closes from. Returns false when it cannot.
bool place(int from, int to);

} // namespace fd

#endif
