// An overlay file system mounted in a temporary folder for as long as the object lives: what is
// made in its lower layer before the mount stands for a container image or a live system, seen
// and changed through the merged folder. Mounting takes root and the kernel's overlayfs; where
// either is missing, Mount() says so and nothing is mounted.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

class OverlayMount {
 public:
  OverlayMount() {
    for (const char* name : {"lower", "upper", "work", "merged"}) QDir(dir_.path()).mkdir(name);
  }
  // Detached even while a descriptor or a working folder is still in it.
  ~OverlayMount() {
    if (mounted_) ::umount2(QFile::encodeName(Merged()).constData(), MNT_DETACH);
  }
  OverlayMount(const OverlayMount&) = delete;
  OverlayMount& operator=(const OverlayMount&) = delete;

  // The lower layer, to fill before the mount.
  QString Lower() const { return dir_.filePath(QStringLiteral("lower")); }
  // The file system's folder.
  QString Merged() const { return dir_.filePath(QStringLiteral("merged")); }

  // Mounts the file system; why it cannot, empty once it is mounted.
  std::string Mount() {
    if (::geteuid() != 0) return "mounting an overlay takes root";
    const QByteArray options =
        QFile::encodeName(QStringLiteral("lowerdir=%1,upperdir=%2,workdir=%3")
                              .arg(Lower(), dir_.filePath(QStringLiteral("upper")),
                                   dir_.filePath(QStringLiteral("work"))));
    if (::mount("overlay", QFile::encodeName(Merged()).constData(), "overlay", 0,
                options.constData()) != 0)
      return std::string("cannot mount an overlay here: ") + std::strerror(errno);
    mounted_ = true;
    return {};
  }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};
