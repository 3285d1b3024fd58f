// Naming of the dictionary's tables: one table per genre and initial letter, and the
// whole-table queries every selection is opened with.
#pragma once

#include <QString>

#include <optional>

// The five corpora, in the order of the genre buttons.
enum class Genre { Fiction, Letters, TravelSketches, Articles, Notebooks };

inline constexpr int kLetterCount = 28;  // А..Я without Ё, Й, Ъ, Ы, Ь

// "bl", "pi", "sa", "va", "za".
QString GenrePrefix(Genre genre);

// The Latin spelling of letter `letterIndex` (0..27) in the genre's table names
// ("ea" for the fiction table of А, "a" elsewhere); empty outside 0..27.
QString LetterSuffix(Genre genre, int letterIndex);

// The table of one genre and letter ("blea", "pich", "zaja"); none outside 0..27.
std::optional<QString> LetterTable(Genre genre, int letterIndex);

// "SELECT * FROM <table> ORDER BY Word, Number, Meaning, Address".
QString LetterBrowseQuery(const QString& table);

// The same query on a whole-genre table ("bl", "pisbaz").
QString WholeGenreQuery(const QString& table);
