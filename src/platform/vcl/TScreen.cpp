/*
 * Screen is one global object made at start-up. Sizes come from the primary screen, or are 0
 * without one. SetCursor pushes a wait cursor only for crHourGlass.
 */
#include "platform/vcl/TScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

TScreen* Screen = new TScreen;

int TScreen::Width() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (cursor_ == crHourGlass) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
