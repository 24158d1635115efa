// Temporary files as streams, and rewriting one in place; the files
// themselves come from the platform's twin beside this file.
#include "temp_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "descriptors.h"
#include "test_error.h"

namespace temp {

bool anonymous_onto(int fd) {
  const int made = anonymous_fd();
  // Where fd was closed, the new file takes it: there is nothing to move,
  // and closing it would leave fd closed again.
  return made >= 0 && fd::place(made, fd);
}

std::FILE *anonymous_file() {
  const int fd = anonymous_fd();
  if (fd < 0) {
    return nullptr;
  }
  std::FILE *file = fdopen(fd, "w+b");
  if (file == nullptr) {
    close(fd);
  }
  return file;
}

std::FILE *file_holding(const std::string &text) {
  std::FILE *file = anonymous_file();
  if (file == nullptr) {
    test_error("no temporary file in " + folder());
  }
  std::fwrite(text.data(), 1, text.size(), file);
  std::fflush(file);
  std::rewind(file);
  return file;
}

std::string read_and_close(std::FILE *file) {
  std::rewind(file);
  std::string text;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    text.append(chunk, got);
  }
  std::fclose(file);
  return text;
}

bool rewrite(int fd, const std::string &text) {
  if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) {
    return false;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const auto wrote = write(fd, text.data() + done,
                             static_cast<unsigned>(text.size() - done));
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return lseek(fd, 0, SEEK_SET) == 0;
}

std::string read_from_start(int fd) {
  if (lseek(fd, 0, SEEK_SET) != 0) {
    test_error("cannot read back a temporary file");
  }
  std::string text;
  char chunk[4096];
  long got;
  while ((got = read(fd, chunk, sizeof chunk)) > 0) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  if (got < 0) {
    test_error("cannot read back a temporary file");
  }
  return text;
}

bool refill_stdin(const std::string &text) {
  // fflush drops what the stream had buffered, which a seek alone would
  // keep and reuse when the new position falls inside it. It seeks back
  // over the unread part, so it must come before the file changes. rewind
  // then clears the end-of-file and error flags. POSIX defines fflush on a
  // seekable input stream.
  // cppcheck-suppress fflushOnInputStream
  std::fflush(stdin);
  if (!rewrite(0, text)) {
    return false;
  }
  std::rewind(stdin);
  return true;
}

} // namespace temp
