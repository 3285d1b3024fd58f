// The status bar along the bottom edge of the form, divided into panels of fixed widths.
#pragma once

#include <deque>

#include "platform/vcl/TControl.h"

class QLabel;
class TStatusBar;

class TStatusPanel {
 public:
  TStatusPanel(QLabel* label, TStatusBar* bar) : label_(label), bar_(bar) {}
  QString Text() const;
  void SetText(const QString& text);
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  friend class TStatusBar;
  QLabel* label_;
  TStatusBar* bar_;
  int width_ = 50;
};

class TStatusPanels {
 public:
  explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
  int Count() const { return static_cast<int>(panels_.size()); }
  // Raises EListError for an index outside the panels.
  TStatusPanel& operator[](int index);
  TStatusPanel& Items(int index) { return (*this)[index]; }
  TStatusPanel& Add();

 private:
  friend class TStatusBar;
  TStatusBar* bar_;
  std::deque<TStatusPanel> panels_;
};

class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TComponent* owner);

  TStatusPanels& Panels() { return panels_; }

  // Keeps the bar along the bottom of its parent, the full width.
  void Realign();
  void LayoutPanels();

 private:
  TStatusPanels panels_;
};
