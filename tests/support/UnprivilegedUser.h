// The file modes' refusals in effect for a test run as root, whom the system lets write whatever
// the modes say: for as long as the object lives, the process acts as the unprivileged user
// `nobody` (its effective user and group), and as root again afterwards. Under any other user it
// does nothing, and the modes refuse as they are.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <exception>
#include <stdexcept>

class UnprivilegedUser {
 public:
  UnprivilegedUser() : root_(::geteuid() == 0) {
    if (!root_) return;
    // The group first: once the user is nobody, the group can no longer be changed.
    if (::setegid(kNobodyGroup) != 0 || ::seteuid(kNobodyUser) != 0) {
      Restore();
      throw std::runtime_error("cannot act as the user nobody");
    }
  }
  ~UnprivilegedUser() {
    if (root_) Restore();
  }
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

 private:
  static constexpr uid_t kNobodyUser = 65534;
  static constexpr gid_t kNobodyGroup = 65534;

  static void Restore() {
    if (::seteuid(0) != 0 || ::setegid(0) != 0) std::terminate();
  }

  bool root_;
};
