// The initial letters of the dictionary, the items of the letter list: А to Я without Ё, Й,
// Ъ, Ы and Ь. An item's index (0..27) picks the letter table of every genre.
#pragma once

#include <QStringList>

const QStringList& LetterListItems();
