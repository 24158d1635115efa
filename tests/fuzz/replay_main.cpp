// Runs the fuzz target once on every file in the directories or files
// named on the command line: the corpus as an ordinary test.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size);

namespace {

int replay_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                         bytes.size());
  return 1;
}

int replay(const std::string &path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
    return -1;
  }
  if (!S_ISDIR(st.st_mode)) {
    return replay_file(path);
  }
  int count = 0;
  DIR *dir = opendir(path.c_str());
  if (dir == nullptr) {
    std::fprintf(stderr, "replay: cannot open %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return -1;
  }
  // readdir returns null both at the end and on an error; only errno tells
  // them apart, and a directory that cannot be read must not pass as empty.
  errno = 0;
  while (dirent *entry = readdir(dir)) {
    if (entry->d_name[0] != '.') {
      count += replay_file(path + "/" + entry->d_name);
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
  return count;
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
