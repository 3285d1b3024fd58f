/*
 * Maps the program's colour values to Qt colours and keeps a control's font and text colour on its
 * widget, so each getter reads back what the widget holds.
 */
#include "platform/vcl/Graphics.h"

#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

QString DefaultFontName() {
  // Worked out once per process: the Tahoma file is registered only on the first call, and a
  // failed registration (a negative id) falls back as a missing file does.
  static const QString name = [] {
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma) && QFontDatabase::addApplicationFont(tahoma) >= 0) {
      return QStringLiteral("Tahoma");
    }
    return QStringLiteral("DejaVu Sans");
  }();
  return name;
}

QColor ColorToQColor(TColor color) {
  switch (color) {
    case clDefault:
      return QColor();
    case clWindow:
      return QColor(0xFF, 0xFF, 0xFF);
    case clWindowText:
      return QColor(0, 0, 0);
    case clHighlight:
      return QColor(0x00, 0x78, 0xD7);
    case clBtnFace:
      return QColor(0xF0, 0xF0, 0xF0);
    default: {
      // Other values hold red in the lowest byte, then green, then blue: 0x0000FF gives red 255,
      // green 0, blue 0.
      const auto bgr = static_cast<std::uint32_t>(color);
      return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }
  }
}

QString TFont::Name() const {
  return widget_->font().family();
}

void TFont::SetName(const QString& name) {
  QFont font = widget_->font();
  font.setFamily(name);
  widget_->setFont(font);
}

int TFont::Height() const {
  // Qt gives -1 here when the font's size was set in points.
  return widget_->font().pixelSize();
}

void TFont::SetHeight(int pixels) {
  QFont font = widget_->font();
  font.setPixelSize(pixels);
  widget_->setFont(font);
}

TFontStyles TFont::Style() const {
  const QFont font = widget_->font();
  TFontStyles style = 0;
  if (font.bold()) style |= fsBold;
  if (font.italic()) style |= fsItalic;
  if (font.underline()) style |= fsUnderline;
  if (font.strikeOut()) style |= fsStrikeOut;
  return style;
}

void TFont::SetStyle(TFontStyles style) {
  QFont font = widget_->font();
  font.setBold(style & fsBold);
  font.setItalic(style & fsItalic);
  font.setUnderline(style & fsUnderline);
  font.setStrikeOut(style & fsStrikeOut);
  widget_->setFont(font);
}

void TFont::SetColor(TColor color) {
  color_ = color;
  // color_ keeps clDefault when given it, while the widget shows the window text colour; all three
  // text roles are set so that labels, edits and buttons alike take it.
  const QColor shown = ColorToQColor(color == clDefault ? clWindowText : color);
  QPalette palette = widget_->palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, shown);
  }
  widget_->setPalette(palette);
}
