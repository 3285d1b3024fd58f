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

// The questions about an edit the database refused: the reason, as the data layer gives it, then
// the question, then once what "Да" does and once what "Нет" does (EditQuestionText puts them
// together; %1 of each "Нет" line says what stays). Asked before a step that would take the entry
// off the screen:
inline const QString kGoOnWithoutEditQuestion = QStringLiteral("Продолжить без этого изменения?");
inline const QString kStayOnEntryAnswer = QStringLiteral("остаться на этой записи, %1.");
// At the close:
inline const QString kCloseWithoutEditQuestion =
    QStringLiteral("Закрыть программу без этого изменения?");
inline const QString kKeepRunningAnswer = QStringLiteral("программа останется открытой, %1.");
// When the desktop session asks the program to save its data (a logout, a checkpoint):
inline const QString kSessionSaveWithoutEditQuestion = QStringLiteral(
    "Сеанс работы просит программу сохранить данные. Продолжить без этого изменения?");
inline const QString kCancelLogoutAnswer = QStringLiteral(
    "программа останется открытой, %1; выход из сеанса, если он начат, будет отменён.");
// What "Да" does: drops the one value typed, or every value typed into the entry, the refused one
// or not (%1 lists them, each as kTypedValue).
inline const QString kEditDroppedAnswer =
    QStringLiteral("изменение будет отброшено, в базе данных ничего не изменится.");
inline const QString kTypedValuesDroppedAnswer = QStringLiteral(
    "будут отброшены все значения, введённые в эту запись: %1; в базе данных ничего не "
    "изменится.");
// A value typed: the field's name below (%1) and the text (%2).
inline const QString kTypedValue = QStringLiteral("%1 «%2»");
// For a record changed in the database meanwhile, after the data layer's sentence that says so,
// one line for each field typed into: its name from a capital (%1), the value the database holds
// now (%2) and the reader's text (%3).
inline const QString kNewerValueText =
    QStringLiteral("%1: в базе теперь «%2», в поле — ваше «%3».");
inline const QString kHeadwordFieldName = QStringLiteral("заголовок");
inline const QString kMeaningNumberFieldName = QStringLiteral("номер значения");
inline const QString kMeaningFieldName = QStringLiteral("значение");
inline const QString kFirstFrequencyFieldName = QStringLiteral("первая частота");
inline const QString kSecondFrequencyFieldName = QStringLiteral("вторая частота");
// What "Нет" keeps (%1 of the answers above): the one value typed, or several.
inline const QString kEditStaysText = QStringLiteral("изменение останется в поле");
inline const QString kEditsStayText = QStringLiteral("изменения останутся в полях");
// Said after it when the record was changed in the database meanwhile: the entry is now held as
// it is stored, so the next save of the text (a step, the close, the session's save, the end of a
// program that lost its display) writes it over the newer value; one value, or several.
inline const QString kWrittenOverNewerText =
    QStringLiteral(" и при следующем сохранении будет записано поверх нового значения");
inline const QString kWrittenOverNewerPlural =
    QStringLiteral(" и при следующем сохранении будут записаны поверх новых значений");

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
