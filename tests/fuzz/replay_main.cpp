// Runs the fuzz target once on every file in the directories or files
// named on the command line: the corpus as an ordinary test.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size);

namespace {

// The file is closed before the target runs, so that its descriptor is
// free for the target's own use.
std::string contents(const std::string &path) {
  std::FILE *in = std::fopen(path.c_str(), "rb");
  return in != nullptr ? temp::read_and_close(in) : std::string();
}

void replay_file(const std::string &path) {
  const std::string bytes = contents(path);
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                         bytes.size());
}

int replay(const std::string &path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
    return -1;
  }
  if (!S_ISDIR(st.st_mode)) {
    replay_file(path);
    return 1;
  }
  DIR *dir = opendir(path.c_str());
  if (dir == nullptr) {
    std::fprintf(stderr, "replay: cannot open %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return -1;
  }
  // The names are all read before the first input runs, since the target
  // may move the descriptors under 0 and 1, which the directory's own may be
  // when the replay starts with either closed.
  std::vector<std::string> names;
  // readdir returns null both at the end and on an error; only errno tells
  // them apart, and a directory that cannot be read must not pass as empty.
  errno = 0;
  while (const dirent *entry = readdir(dir)) {
    if (entry->d_name[0] != '.') {
      names.emplace_back(entry->d_name);
    }
    errno = 0;
  }
  const int error = errno;
  closedir(dir);
  if (error != 0) {
    std::fprintf(stderr, "replay: cannot read %s: %s\n", path.c_str(),
                 std::strerror(error));
    return -1;
  }
  std::sort(names.begin(), names.end());
  const std::string folder = path + "/";
  for (const auto &name : names) {
    replay_file(folder + name);
  }
  return static_cast<int>(names.size());
}

} // namespace

int main(int argc, char **argv) {
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const int replayed = replay(argv[i]);
    if (replayed < 0) {
      return 1;
    }
    count += replayed;
  }
  std::fprintf(stderr, "replayed %d inputs\n", count);
  return count > 0 ? 0 : 1;
}
