// The messages of the headword search, shared by the search and the returns that run it again.
#pragma once

#include <QString>

inline QString NoRecordsFoundText() {
  return QStringLiteral("В БД нет записей, удовлетворяющих критерию запроса. Нажмите 'Сбросить'");
}
