// Every text the main window says to the reader in a message box or an error, in one place.
#pragma once

#include <QString>

// Results.
inline const QString kNoRecordsPressResetText =
    QStringLiteral("В БД нет записей, удовлетворяющих критерию запроса. Нажмите 'Сбросить'");
inline const QString kNoRecordsText =
    QStringLiteral("В БД нет записей, удовлетворяющих критерию запроса");
inline const QString kNoRecordsInCorpusText =
    QStringLiteral("В БД нет записей, удовлетворяющих критерию запроса.");
inline const QString kChooseLetterFirstText = QStringLiteral("Сначала выберите букву");
inline const QString kOptionMissingText = QStringLiteral("Опция отсутствует");

// Long loads, told before they start.
inline const QString kCorpusLoadTakesMinutesText =
    QStringLiteral("Загрузка всех записей может занять несколько минут");
inline const QString kAddressOrderTakesMinutesText =
    QStringLiteral("Сортировка по адресам может занять несколько минут");

// An edit the database refused, asked about before the step that would take its entry off the
// screen; %1 is the reason, as the data layer gives it.
inline const QString kGoOnWithoutEditQuestion = QStringLiteral(
    "%1\n\nПродолжить без этого изменения?\n«Да» — изменение будет отброшено, в базе данных "
    "ничего не изменится.\n«Нет» — остаться на этой записи, изменение останется в поле.");
// Said after the reason when the edit holds more typed values than the one refused: "Да" drops
// them all. %1 lists them, each as the field's name below and the text in quotes.
inline const QString kTypedValuesDroppedText =
    QStringLiteral("«Да» отбросит все значения, введённые в эту запись: %1.");
inline const QString kHeadwordFieldName = QStringLiteral("заголовок");
inline const QString kMeaningNumberFieldName = QStringLiteral("номер значения");
inline const QString kMeaningFieldName = QStringLiteral("значение");
inline const QString kFirstFrequencyFieldName = QStringLiteral("первая частота");
inline const QString kSecondFrequencyFieldName = QStringLiteral("вторая частота");
inline const QString kSessionSaveWithoutEditQuestion = QStringLiteral(
    "%1\n\nСеанс работы просит программу сохранить данные. Продолжить без этого изменения?\n«Да» "
    "— изменение будет отброшено, в базе данных ничего не изменится.\n«Нет» — программа "
    "останется открытой, изменение останется в поле; выход из сеанса, если он начат, будет "
    "отменён.");
inline const QString kCloseWithoutEditQuestion = QStringLiteral(
    "%1\n\nЗакрыть программу без этого изменения?\n«Да» — изменение будет отброшено, в базе "
    "данных ничего не изменится.\n«Нет» — программа останется открытой, изменение останется в "
    "поле.");

// Files and programs; %1 is the file's path.
inline const QString kGuideViewerNotStartedText =
    QStringLiteral("Не удаётся запустить программу просмотра руководства \"%1\".");

// Saving a selection and the files the program writes.
inline const QString kNothingToSaveText =
    QStringLiteral("В выборке нет ни одной записи: сохранять нечего.");
inline const QString kCountHeadwordsFirstText = QStringLiteral(
    "Список лексем этого сеанса ещё не составлен: сначала нажмите \"Сохранить заголовки\".");
// An output refused because it would replace a file the program reads; %1 is the output's path,
// %2 one of the descriptions below.
inline const QString kOutputOntoReadFileText =
    QStringLiteral("Файл \"%1\" - это %2. Запись в него отменена, файл не изменён.");
inline const QString kOpenDatabaseDescription = QStringLiteral("открытая база словаря");
inline const QString kWorkTextDescription =
    QStringLiteral("текст произведения из папки \"ТЕКСТЫ\"");
inline const QString kGuideDescription = QStringLiteral("руководство пользователя");
inline const QString kSettingsDescription = QStringLiteral("файл настроек программы");
inline const QString kHeadwordListDescription =
    QStringLiteral("список заголовков, по которому считаются лексемы");
