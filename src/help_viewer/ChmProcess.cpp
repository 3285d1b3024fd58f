#include "help_viewer/ChmProcess.h"

#include <chm_lib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// What the child writes before each object: one more object, the end, or why it stopped.
constexpr char kItem = 1;
constexpr char kEnd = 2;
constexpr char kNotHelpFile = 3;

// A sound help file holds a few hundred objects with names of a few dozen bytes.
constexpr size_t kMaxObjects = 100000;
constexpr quint32 kMaxPathBytes = CHM_MAX_PATHLEN;
constexpr int kSilenceLimitMs = 5000;

// Writes all bytes; a parent that has gone ends the child.
void WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) ::_exit(1);
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

void WriteNumber(int fd, quint32 number) {
  WriteAll(fd, &number, sizeof number);
}

[[noreturn]] void Finish(int fd, char tag) {
  WriteAll(fd, &tag, 1);
  ::_exit(0);
}

// The child: reads every object and sends it, then ends. It uses only chmlib and the C library,
// and ends with _exit, so nothing of the parent's runs twice.
[[noreturn]] void RunChild(int fd, const char* file) {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) {
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
  }
  chmFile* chm = chm_open(file);
  if (!chm) Finish(fd, kNotHelpFile);
  std::vector<std::string> paths{"/#SYSTEM"};
  chm_enumerate(
      chm, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
      [](chmFile*, chmUnitInfo* unit, void* context) {
        auto* listed = static_cast<std::vector<std::string>*>(context);
        if (listed->size() >= kMaxObjects) return CHM_ENUMERATOR_SUCCESS;
        listed->emplace_back(unit->path, strnlen(unit->path, sizeof unit->path));
        return CHM_ENUMERATOR_CONTINUE;
      },
      &paths);
  LONGUINT64 total = 0;
  for (const std::string& path : paths) {
    chmUnitInfo unit;
    if (chm_resolve_object(chm, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS) continue;
    // A length past what the viewer keeps is damage, or a file no guide needs: left out.
    if (unit.length > static_cast<LONGUINT64>(kMaxHelpFileBytes) - total) continue;
    auto* bytes = static_cast<unsigned char*>(std::malloc(unit.length ? unit.length : 1));
    if (!bytes) continue;
    const LONGINT64 got = unit.length ? chm_retrieve_object(chm, &unit, bytes, 0, unit.length) : 0;
    if (got == static_cast<LONGINT64>(unit.length)) {
      WriteAll(fd, &kItem, 1);
      WriteNumber(fd, static_cast<quint32>(path.size()));
      WriteAll(fd, path.data(), path.size());
      WriteNumber(fd, static_cast<quint32>(unit.length));
      WriteAll(fd, bytes, unit.length);
      total += unit.length;
    }
    std::free(bytes);
  }
  Finish(fd, kEnd);
}

// All the child sends, until it ends; false when it falls silent or sends more than it may.
bool ReadToEnd(int fd, QByteArray* received) {
  constexpr qint64 kMaxReceived = kMaxHelpFileBytes + qint64(kMaxObjects) * (kMaxPathBytes + 16);
  char chunk[1 << 16];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, kSilenceLimitMs);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (received->size() + got > kMaxReceived) return false;
    received->append(chunk, got);
  }
}

// The objects in what the child sent; the reading's outcome from its last tag.
ChmReading Parse(const QByteArray& received, std::vector<ChmObject>* objects) {
  qsizetype at = 0;
  const auto number = [&](quint32* value) {
    if (received.size() - at < 4) return false;
    std::memcpy(value, received.constData() + at, 4);
    at += 4;
    return true;
  };
  while (at < received.size()) {
    const char tag = received.at(at++);
    if (tag == kEnd) return at == received.size() ? ChmReading::Read : ChmReading::Damaged;
    if (tag == kNotHelpFile) return ChmReading::NotHelpFile;
    quint32 pathSize = 0, size = 0;
    if (tag != kItem || !number(&pathSize) || pathSize > kMaxPathBytes ||
        received.size() - at < pathSize)
      return ChmReading::Damaged;
    const QString path = QString::fromUtf8(received.constData() + at, pathSize);
    at += pathSize;
    if (!number(&size) || received.size() - at < size) return ChmReading::Damaged;
    objects->push_back({path, received.mid(at, size)});
    at += size;
  }
  // The child ended before it had sent everything: it crashed.
  return ChmReading::Damaged;
}

}  // namespace

ChmReading ReadChmObjects(const QString& path, std::vector<ChmObject>* objects) {
  objects->clear();
  const QByteArray file = QFile::encodeName(path);
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return ChmReading::Damaged;
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    RunChild(ends[1], file.constData());
  }
  ::close(ends[1]);
  QByteArray received;
  const bool ended = child > 0 && ReadToEnd(ends[0], &received);
  ::close(ends[0]);
  if (child > 0) {
    // A child that has finished is only reaped; one that is still at work is stopped first.
    ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (!ended) return ChmReading::Damaged;
  const ChmReading reading = Parse(received, objects);
  if (reading != ChmReading::Read) objects->clear();
  return reading;
}
