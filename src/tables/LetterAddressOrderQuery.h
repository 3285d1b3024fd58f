// The letter tables in corpus order: one fixed query text per genre and letter, the table named
// in capitals, "SELECT * FROM PICH ORDER BY Address, Word". The database matches table names
// without regard to case, so each text reads the same table as the letter index's query.
#pragma once

#include <QString>

#include <optional>

#include "tables/LetterTables.h"

// The text of genre `genre` and letter `letterIndex` (0..27); none outside 0..27.
std::optional<QString> LetterAddressOrderQuery(Genre genre, int letterIndex);
