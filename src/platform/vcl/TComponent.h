// Ownership of components: an owner destroys the components it owns, the last created first.
#pragma once

#include <QString>
#include <vector>

#include "platform/vcl/Types.h"

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }

 protected:
  // Destroys the owned components now; a derived destructor calls it while its own parts live.
  void DestroyComponents();

 private:
  TComponent* owner_;
  QString name_;
  std::vector<TComponent*> components_;
};
