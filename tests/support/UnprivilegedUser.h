// The file modes' refusals in effect for a test run as root, whom the system lets write whatever
// the modes say: for as long as the object lives, the process acts as the unprivileged user
// `nobody` (its effective user, its group and no other group), and as root again afterwards, with
// root's groups. Under any other user it does nothing, and the modes refuse as they are.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

class UnprivilegedUser {
 public:
  // Why the process cannot act as nobody here (a user namespace without that user, no right to
  // change users); empty when it can, or when it does not need to.
  static std::string Unavailable() {
    if (::geteuid() != 0) return {};
    try {
      UnprivilegedUser tried;
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return {};
  }

  UnprivilegedUser() : root_(::geteuid() == 0) {
    if (!root_) return;
    const int count = ::getgroups(0, nullptr);
    groups_.resize(static_cast<size_t>(std::max(count, 0)));
    if (count < 0 || ::getgroups(count, groups_.data()) != count)
      throw std::runtime_error(std::string("cannot read root's groups: ") + std::strerror(errno));
    // The groups first: once the user is nobody, they can no longer be changed.
    const gid_t nobody = kNobodyGroup;
    if (::setgroups(1, &nobody) != 0)
      throw std::runtime_error(std::string("cannot drop root's groups: ") + std::strerror(errno));
    if (::setegid(kNobodyGroup) != 0 || ::seteuid(kNobodyUser) != 0) {
      const std::string why = std::strerror(errno);
      Restore();
      throw std::runtime_error("cannot act as the user nobody: " + why);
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

  void Restore() const {
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0)
      std::terminate();
  }

  bool root_;
  // Root's supplementary groups, given back at the end.
  std::vector<gid_t> groups_;
};
