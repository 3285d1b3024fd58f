// Fonts and colours of the controls.
#pragma once

#include <QColor>
#include <QString>

#include "platform/vcl/Types.h"

class QWidget;

// "Tahoma", loaded from the system's Wine fonts when present, otherwise "DejaVu Sans".
QString DefaultFontName();

// The form font of a new form: the default font at 12 pixels.
inline constexpr int kDefaultFontHeight = 12;

// A fixed or system colour as the screen shows it; clDefault gives an invalid colour.
QColor ColorToQColor(TColor color);

// A control's font, read from and written to its widget, so that a control that never sets it
// follows its form's font. Heights are in pixels.
class TFont {
 public:
  explicit TFont(QWidget* widget) : widget_(widget) {}

  QString Name() const;
  void SetName(const QString& name);
  int Height() const;
  void SetHeight(int pixels);
  TFontStyles Style() const;
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

 private:
  QWidget* widget_;
  TColor color_ = clWindowText;
};
