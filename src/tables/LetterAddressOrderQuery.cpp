/*
 * Hands out one of 140 fixed query texts, five genres by 28 letters, each reading a single letter
 * table ordered by Address and then Word. This differs from LetterBrowseQuery's "Word, Number,
 * Meaning, Address", so the rows of one address come together, sorted by headword within it. The
 * texts are stored whole rather than built from LetterTable, and a call is a plain two-level index
 * into the constant table. Apart from the capitals, the table names carry the same prefixes and
 * suffixes that LetterTables produces, and fiction's irregular "blea" is among them.
 */
#include "tables/LetterAddressOrderQuery.h"

#include <array>

namespace {

// One text per genre and letter, stored whole; the fiction А text is the one written with its
// table in small letters and no blank after the comma.
constexpr std::array<std::array<const char*, kLetterCount>, 5> kTexts = {{
    // fiction
    {{
        "SELECT * FROM blea ORDER BY Address,Word",   "SELECT * FROM BLB ORDER BY Address, Word",
        "SELECT * FROM BLV ORDER BY Address, Word",   "SELECT * FROM BLG ORDER BY Address, Word",
        "SELECT * FROM BLD ORDER BY Address, Word",   "SELECT * FROM BLE ORDER BY Address, Word",
        "SELECT * FROM BLZH ORDER BY Address, Word",  "SELECT * FROM BLZ ORDER BY Address, Word",
        "SELECT * FROM BLI ORDER BY Address, Word",   "SELECT * FROM BLK ORDER BY Address, Word",
        "SELECT * FROM BLL ORDER BY Address, Word",   "SELECT * FROM BLM ORDER BY Address, Word",
        "SELECT * FROM BLN ORDER BY Address, Word",   "SELECT * FROM BLO ORDER BY Address, Word",
        "SELECT * FROM BLP ORDER BY Address, Word",   "SELECT * FROM BLR ORDER BY Address, Word",
        "SELECT * FROM BLS ORDER BY Address, Word",   "SELECT * FROM BLT ORDER BY Address, Word",
        "SELECT * FROM BLU ORDER BY Address, Word",   "SELECT * FROM BLF ORDER BY Address, Word",
        "SELECT * FROM BLH ORDER BY Address, Word",   "SELECT * FROM BLC ORDER BY Address, Word",
        "SELECT * FROM BLCH ORDER BY Address, Word",  "SELECT * FROM BLSH ORDER BY Address, Word",
        "SELECT * FROM BLSHT ORDER BY Address, Word", "SELECT * FROM BLAE ORDER BY Address, Word",
        "SELECT * FROM BLJU ORDER BY Address, Word",  "SELECT * FROM BLJA ORDER BY Address, Word",
    }},
    // letters
    {{
        "SELECT * FROM PIA ORDER BY Address, Word",   "SELECT * FROM PIB ORDER BY Address, Word",
        "SELECT * FROM PIV ORDER BY Address, Word",   "SELECT * FROM PIG ORDER BY Address, Word",
        "SELECT * FROM PID ORDER BY Address, Word",   "SELECT * FROM PIE ORDER BY Address, Word",
        "SELECT * FROM PIZH ORDER BY Address, Word",  "SELECT * FROM PIZ ORDER BY Address, Word",
        "SELECT * FROM PII ORDER BY Address, Word",   "SELECT * FROM PIK ORDER BY Address, Word",
        "SELECT * FROM PIL ORDER BY Address, Word",   "SELECT * FROM PIM ORDER BY Address, Word",
        "SELECT * FROM PIN ORDER BY Address, Word",   "SELECT * FROM PIO ORDER BY Address, Word",
        "SELECT * FROM PIP ORDER BY Address, Word",   "SELECT * FROM PIR ORDER BY Address, Word",
        "SELECT * FROM PIS ORDER BY Address, Word",   "SELECT * FROM PIT ORDER BY Address, Word",
        "SELECT * FROM PIU ORDER BY Address, Word",   "SELECT * FROM PIF ORDER BY Address, Word",
        "SELECT * FROM PIH ORDER BY Address, Word",   "SELECT * FROM PIC ORDER BY Address, Word",
        "SELECT * FROM PICH ORDER BY Address, Word",  "SELECT * FROM PISH ORDER BY Address, Word",
        "SELECT * FROM PISHT ORDER BY Address, Word", "SELECT * FROM PIAE ORDER BY Address, Word",
        "SELECT * FROM PIJU ORDER BY Address, Word",  "SELECT * FROM PIJA ORDER BY Address, Word",
    }},
    // travel sketches
    {{
        "SELECT * FROM SAA ORDER BY Address, Word",   "SELECT * FROM SAB ORDER BY Address, Word",
        "SELECT * FROM SAV ORDER BY Address, Word",   "SELECT * FROM SAG ORDER BY Address, Word",
        "SELECT * FROM SAD ORDER BY Address, Word",   "SELECT * FROM SAE ORDER BY Address, Word",
        "SELECT * FROM SAZH ORDER BY Address, Word",  "SELECT * FROM SAZ ORDER BY Address, Word",
        "SELECT * FROM SAI ORDER BY Address, Word",   "SELECT * FROM SAK ORDER BY Address, Word",
        "SELECT * FROM SAL ORDER BY Address, Word",   "SELECT * FROM SAM ORDER BY Address, Word",
        "SELECT * FROM SAN ORDER BY Address, Word",   "SELECT * FROM SAO ORDER BY Address, Word",
        "SELECT * FROM SAP ORDER BY Address, Word",   "SELECT * FROM SAR ORDER BY Address, Word",
        "SELECT * FROM SAS ORDER BY Address, Word",   "SELECT * FROM SAT ORDER BY Address, Word",
        "SELECT * FROM SAU ORDER BY Address, Word",   "SELECT * FROM SAF ORDER BY Address, Word",
        "SELECT * FROM SAH ORDER BY Address, Word",   "SELECT * FROM SAC ORDER BY Address, Word",
        "SELECT * FROM SACH ORDER BY Address, Word",  "SELECT * FROM SASH ORDER BY Address, Word",
        "SELECT * FROM SASHT ORDER BY Address, Word", "SELECT * FROM SAAE ORDER BY Address, Word",
        "SELECT * FROM SAJU ORDER BY Address, Word",  "SELECT * FROM SAJA ORDER BY Address, Word",
    }},
    // articles
    {{
        "SELECT * FROM VAA ORDER BY Address, Word",   "SELECT * FROM VAB ORDER BY Address, Word",
        "SELECT * FROM VAV ORDER BY Address, Word",   "SELECT * FROM VAG ORDER BY Address, Word",
        "SELECT * FROM VAD ORDER BY Address, Word",   "SELECT * FROM VAE ORDER BY Address, Word",
        "SELECT * FROM VAZH ORDER BY Address, Word",  "SELECT * FROM VAZ ORDER BY Address, Word",
        "SELECT * FROM VAI ORDER BY Address, Word",   "SELECT * FROM VAK ORDER BY Address, Word",
        "SELECT * FROM VAL ORDER BY Address, Word",   "SELECT * FROM VAM ORDER BY Address, Word",
        "SELECT * FROM VAN ORDER BY Address, Word",   "SELECT * FROM VAO ORDER BY Address, Word",
        "SELECT * FROM VAP ORDER BY Address, Word",   "SELECT * FROM VAR ORDER BY Address, Word",
        "SELECT * FROM VAS ORDER BY Address, Word",   "SELECT * FROM VAT ORDER BY Address, Word",
        "SELECT * FROM VAU ORDER BY Address, Word",   "SELECT * FROM VAF ORDER BY Address, Word",
        "SELECT * FROM VAH ORDER BY Address, Word",   "SELECT * FROM VAC ORDER BY Address, Word",
        "SELECT * FROM VACH ORDER BY Address, Word",  "SELECT * FROM VASH ORDER BY Address, Word",
        "SELECT * FROM VASHT ORDER BY Address, Word", "SELECT * FROM VAAE ORDER BY Address, Word",
        "SELECT * FROM VAJU ORDER BY Address, Word",  "SELECT * FROM VAJA ORDER BY Address, Word",
    }},
    // notebooks
    {{
        "SELECT * FROM ZAA ORDER BY Address, Word",   "SELECT * FROM ZAB ORDER BY Address, Word",
        "SELECT * FROM ZAV ORDER BY Address, Word",   "SELECT * FROM ZAG ORDER BY Address, Word",
        "SELECT * FROM ZAD ORDER BY Address, Word",   "SELECT * FROM ZAE ORDER BY Address, Word",
        "SELECT * FROM ZAZH ORDER BY Address, Word",  "SELECT * FROM ZAZ ORDER BY Address, Word",
        "SELECT * FROM ZAI ORDER BY Address, Word",   "SELECT * FROM ZAK ORDER BY Address, Word",
        "SELECT * FROM ZAL ORDER BY Address, Word",   "SELECT * FROM ZAM ORDER BY Address, Word",
        "SELECT * FROM ZAN ORDER BY Address, Word",   "SELECT * FROM ZAO ORDER BY Address, Word",
        "SELECT * FROM ZAP ORDER BY Address, Word",   "SELECT * FROM ZAR ORDER BY Address, Word",
        "SELECT * FROM ZAS ORDER BY Address, Word",   "SELECT * FROM ZAT ORDER BY Address, Word",
        "SELECT * FROM ZAU ORDER BY Address, Word",   "SELECT * FROM ZAF ORDER BY Address, Word",
        "SELECT * FROM ZAH ORDER BY Address, Word",   "SELECT * FROM ZAC ORDER BY Address, Word",
        "SELECT * FROM ZACH ORDER BY Address, Word",  "SELECT * FROM ZASH ORDER BY Address, Word",
        "SELECT * FROM ZASHT ORDER BY Address, Word", "SELECT * FROM ZAAE ORDER BY Address, Word",
        "SELECT * FROM ZAJU ORDER BY Address, Word",  "SELECT * FROM ZAJA ORDER BY Address, Word",
    }},
}};

}  // namespace

// Accepts exactly the letter range that LetterTable accepts, 0..27, so a letter index that is
// valid for a letter table can be used here unchanged, while -1 or 28 give no text. The genre
// becomes the row index through its enumerator value: Fiction through Notebooks are 0 to 4, in the
// same order as the rows of kTexts (fiction, letters, travel sketches, articles, notebooks).
std::optional<QString> LetterAddressOrderQuery(Genre genre, int letterIndex) {
  // The range test comes first because std::array's operator[] does not check its index, so
  // without it a letterIndex of 28 or more would read past the end of the genre's row and a
  // negative one before its start. Returning std::nullopt lets the caller tell an out-of-range
  // letter from a real query text, which an empty string would not.
  if (letterIndex < 0 || letterIndex >= kLetterCount) return std::nullopt;
  // The stored texts are plain ASCII, so decoding them as Latin-1 yields exactly the same
  // characters. Traced: Genre::Letters selects row 1, and letterIndex 22 then gives "SELECT * FROM
  // PICH ORDER BY Address, Word". Genre::Fiction with letterIndex 0 gives "SELECT * FROM blea
  // ORDER BY Address,Word", and the missing blank after the comma does not change how SQL reads
  // the ORDER BY list. A new QString is built on every call.
  return QString::fromLatin1(kTexts[static_cast<size_t>(genre)][static_cast<size_t>(letterIndex)]);
}
