// "Сохранить выборку без контекстов": bezcont.txt, its lines, their filter and their order.
#include "ExportFixture.h"
#include "features/export/ContextlessLines.h"
#include "platform/vcl/TScreen.h"

namespace {

QVariant T(const char* text) {
  return QString::fromUtf8(text);
}

// UTF-8 lines, each ended with CR LF.
QByteArray Lines(std::initializer_list<const char*> lines) {
  QByteArray bytes;
  for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
  return bytes;
}

// Label rows and plain rows with every spacing of the number; lines with "(пер" and "(авт"
// dropped and near misses kept; Е and Ё apart; lines equal but for letter case, or equal
// outright, once, in the letter case of the earlier record; a meaning with a line break.
TEST_F(ExportTest, BezcontHoldsTheSortedDistinctLinesWithoutContexts) {
  Open({
      {"аз", 2, "*аз", T("50"), "буква", 3, 1},
      {"буки", 3, "*буки", T("51"), "значение", 4, 2},
      {"веди", 4, "*веди", T("52"), "знать", 5, 3},
      {"глагол", 5, "*глагол", T("7"), "речь", 6, 4},
      {"добро", 6, "*добро", T("0"), "благо", 7, 5},
      {"елка", 7, "*елка", T("12"), "дерево", 9, 1},
      {"ель", 8, "*ель", T("-3"), "хвойное", 10, 2},
      {"есть", 9, "*есть", QVariant(), "быть", 8, 6},
      {"ёлка", 10, "*ёлка", T("12"), "дерево", 9, 1},
      {"живете", 11, "*живете", T("53"), "жить (пер. с нем.)", 1, 1},
      {"зело", 12, "*зело", T("54"), "очень (авт", 1, 1},
      {"иже", 13, "*иже", T("55"), "который (Пер", 2, 2},
      {"како", 14, "*како", T("56"), "как (пе", 3, 3},
      {"люди", 16, "*люди", T("1"), "народ", 4, 4},
      {"люди", 15, "*Люди", T("1"), "Народ", 4, 4},
      {"мыслете", 17, "*мыслете", T("57"), "думать\nмысль (пер", 14, 12},
      {"наш", 18, "*наш", T("58"), "свой", 1, 2},
      {"наш", 19, "*наш", T("58"), "свой", 1, 2},
      {"он", 20, "*он", T(" 51"), "он", 1, 1},
      {"покой", 21, "*покой", T("100"), "Ω", 2, 2},
      {"Рцы", 22, "*Рцы", T("1"), "говори", 1, 1},
      {"рцы", 23, "*рцы", T("1"), "говори", 1, 1},
  });
  WriteBytes(Path("bezcont.txt"), "прежний файл");
  Form1->Button26->Pressed();
  EXPECT_EQ(LastMessage(fixture), "");
  EXPECT_EQ(FileBytes(Path("bezcont.txt")), Golden("bezcont.txt"));
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

// Integers at and past 2^31 and 2^32 go into both exports as the database holds them, in the
// frequencies and in a plain row's meaning number (whose blanks follow its whole value).
TEST_F(ExportTest, IntegersPast32BitsAreWrittenWhole) {
  Open({{"аз", 2, "*аз", T("4294967297"), "буква", 3000000000LL, 4294967297LL},
        {"буки", 3, "*буки", T("7"), "знак", 2147483648LL, -2147483649LL},
        {"веди", 4, "*веди", T("-4294967296"), "знать", 4294967296LL, 2147483647LL}},
       "TEXT");
  Form1->Button26->Pressed();
  AnswerDialog("выборка.txt");
  Form1->Button5->Pressed();
  EXPECT_EQ(LastMessage(fixture), "");
  EXPECT_EQ(FileBytes(Path("bezcont.txt")),
            ToCp1251(QString::fromUtf8(Lines({
                "аз\t3000000000\t 4294967297\tбуква\t\t4294967297",
                "буки\t2147483648\t  7\tзнак\t\t-2147483649",
                "веди\t4294967296\t  -4294967296\tзнать\t\t2147483647",
            }))));
  QByteArray whole;
  const char* lines[] = {"аз\t3000000000\t4294967297\t\tбуква\t4294967297\n*аз\n",
                         "буки\t2147483648\t7\t\tзнак\t-2147483649\n*буки\n",
                         "веди\t4294967296\t-4294967296\t\tзнать\t2147483647\n*веди\n"};
  for (int i = 0; i < 3; ++i)
    whole += ToCp1251(QString::fromUtf8(lines[i]) + *WorkTitleForAddress(2 + i) + "\n\r\n");
  EXPECT_EQ(FileBytes(Path("выборка.txt")), whole);
}

// A number that is not a whole number in a plain row, or an unreadable frequency, ends the
// export with the conversion error; the earlier file stays, and so does the window.
TEST(ContextlessExport, BezcontIsNotWrittenWhenAValueIsNoNumber) {
  struct Case {
    const char* name;
    QString numberType;
    Entry row;
    QString message;
  };
  const Case cases[] = {
      {"text meaning number",
       "TEXT",
       {"аз", 2, "*аз", T("3а")},
       "'3а' is not a valid integer value."},
      {"blank meaning number",
       "TEXT",
       {"аз", 2, "*аз", T(" ")},
       "' ' is not a valid integer value."},
  };
  for (const Case& c : cases) {
    DictionaryFixture local;
    local.AddTable("bl", {{"буки", 3, "*буки", T("1")}, c.row}, c.numberType);
    local.CreateWindows();
    local.Activate();
    WriteBytes(QDir(local.Dir()).filePath("bezcont.txt"), "прежний файл");
    Form1->Button26->Pressed();
    EXPECT_EQ(LastMessage(local), c.message) << c.name;
    EXPECT_EQ(FileBytes(QDir(local.Dir()).filePath("bezcont.txt")), "прежний файл") << c.name;
    EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1) << c.name;
    EXPECT_EQ(Screen->Cursor(), crDefault) << c.name;
  }
}

QByteArray ContextlessFileBytes(const QByteArray& walk) {
  ContextlessLines lines;
  lines.AddText(walk);
  QByteArray file;
  lines.WriteSorted([&](const QByteArray& block) { file += block; });
  return file;
}

struct LinesCase {
  const char* name;
  QByteArray walk;
  QByteArray file;
};

// The filter, the order and the merging of equal lines on the walk's lines themselves.
TEST(ContextlessLines, FiltersSortsAndMerges) {
  const LinesCase cases[] = {
      {"no lines", "", ""},
      {"filter sequences anywhere, near misses kept",
       Lines({"а (пер", "б (авт) в", "в (Пер", "г (пе", "д пер", "е (aвт"}),
       Lines({"в (Пер", "г (пе", "д пер", "е (aвт"})},
      {"consecutive filtered lines", Lines({"б (пер", "а (пер", "в"}), Lines({"в"})},
      {"order without case, е before ё, equal lines once in their first case",
       Lines({"ёж", "Еж", "Ель", "ЕЖ", "еж", "Ёж", "ель", "ё"}), Lines({"ё", "Еж", "ёж", "Ель"})},
      {"lone CR and LF end lines, the final break makes no empty line; Cyrillic before Latin",
       QByteArray("б\ra\nв\r\n\r\n"), QByteArray("\r\nб\r\nв\r\na\r\n")},
  };
  for (const LinesCase& c : cases) {
    const QByteArray walk = ToCp1251(QString::fromUtf8(c.walk));
    EXPECT_EQ(ContextlessFileBytes(walk), ToCp1251(QString::fromUtf8(c.file))) << c.name;
  }
}

// Lines the Russian order holds equal but whose letters differ (a soft hyphen is not counted)
// are both kept, ordered by their case-folded bytes (0xAD before 0xF0), so the file is the same
// whichever comes first in the walk.
TEST(ContextlessLines, TiesInTheOrderFallBackToTheBytes) {
  const QByteArray plain = ToCp1251(QStringLiteral("пара"));
  const QByteArray hyphened = ToCp1251(QStringLiteral("па\u00ADра"));
  const QByteArray expected = hyphened + "\r\n" + plain + "\r\n";
  EXPECT_EQ(ContextlessFileBytes(plain + "\r\n" + hyphened + "\r\n"), expected);
  EXPECT_EQ(ContextlessFileBytes(hyphened + "\r\n" + plain + "\r\n"), expected);
}

}  // namespace
