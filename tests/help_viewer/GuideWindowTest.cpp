// The guide's viewer on the sample help file: contents beside the first page, links, pictures,
// back and forward; a help file that cannot be read, is damaged or is crafted to nest deep.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <QUuid>
#include <optional>

#include "help_viewer/GuideIdentity.h"
#include "help_viewer/GuideWindow.h"
#include "help_viewer/Sitemap.h"
#include "platform/vcl/DesktopWindows.h"
#include "support/QtPrinters.h"
#include "support/RemovedWorkingFolder.h"

namespace {

const QString kSampleGuide = QStringLiteral(TAVRINE_SAMPLE_GUIDE);

QStringList TopNames(const QTreeWidget* tree) {
  QStringList names;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) names.append(tree->topLevelItem(i)->text(0));
  return names;
}

// The pictures the page's text refers to, by the names in the page.
QStringList ImageNames(const QTextDocument* document) {
  QStringList names;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) names.append(format.toImageFormat().name());
    }
  }
  return names;
}

TEST(GuideWindow, OpensTheSampleGuideWithItsContentsAndFirstPage) {
  GuideWindow window;
  ASSERT_TRUE(window.Open(kSampleGuide));
  EXPECT_EQ(window.windowTitle(), "Описание программы и руководство пользователя");
  EXPECT_EQ(
      TopNames(window.Contents()),
      QStringList({"О программе", "Просмотр словарных статей", "Поиск по лексеме и по значению",
                   "Корпус, фразеология, гнёзда", "Тексты произведений и сохранение выборки"}));
  EXPECT_EQ(window.Page()->source().path(), "/index.html");
  EXPECT_TRUE(window.Page()->toPlainText().startsWith("О программе\n"));
  EXPECT_TRUE(window.Page()->toPlainText().contains("Словарь языка Е. Л. Норвина"));
  ASSERT_NE(window.Contents()->currentItem(), nullptr);
  EXPECT_EQ(window.Contents()->currentItem()->text(0), "О программе");
  EXPECT_FALSE(window.BackAction()->isEnabled());
}

TEST(GuideWindow, FollowsLinksShowsPicturesAndGoesBackAndForward) {
  GuideWindow window;
  ASSERT_TRUE(window.Open(kSampleGuide));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The first link of the first page, reached and followed with the keyboard.
  window.Page()->setFocus();
  QTest::keyClick(window.Page(), Qt::Key_Tab);
  QTest::keyClick(window.Page(), Qt::Key_Return);
  EXPECT_EQ(window.Page()->source().path(), "/browse.html");
  EXPECT_EQ(window.Contents()->currentItem()->text(0), "Просмотр словарных статей");

  const QStringList images = ImageNames(window.Page()->document());
  ASSERT_EQ(images, QStringList({"main_window.png"}));
  const QVariant picture =
      window.Page()->document()->resource(QTextDocument::ImageResource, QUrl(images[0]));
  // The document keeps a picture it has drawn as a pixmap.
  ASSERT_EQ(picture.typeId(), QMetaType::QPixmap);
  EXPECT_EQ(picture.value<QPixmap>().width(), 480);

  ASSERT_TRUE(window.BackAction()->isEnabled());
  window.BackAction()->trigger();
  EXPECT_EQ(window.Page()->source().path(), "/index.html");
  ASSERT_TRUE(window.ForwardAction()->isEnabled());
  window.ForwardAction()->trigger();
  EXPECT_EQ(window.Page()->source().path(), "/browse.html");

  // A click in the contents opens its topic.
  QTreeWidgetItem* last = window.Contents()->topLevelItem(4);
  QTest::mouseClick(window.Contents()->viewport(), Qt::LeftButton, {},
                    window.Contents()->visualItemRect(last).center());
  EXPECT_EQ(window.Page()->source().path(), "/texts.html");
}

TEST(GuideWindow, AHelpFileThatCannotBeReadIsReportedInTheWindow) {
  QTemporaryDir dir;
  const QString notChm = dir.filePath("tavrine.chm");
  QFile file(notChm);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a help file");
  file.close();
  struct Case {
    QString path;
    QString says;
    bool folderRemoved = false;  // the working folder, for a name relative to it; then the window
                                 // says the refusal of the name
  };
  for (const Case& c : {Case{dir.filePath("missing.chm"), "не найден"},
                        Case{notChm, "не является файлом руководства"},
                        Case{dir.path(), "не удаётся прочитать"}, Case{"tavrine.chm", "", true}}) {
    std::optional<RemovedWorkingFolder> removed;
    if (c.folderRemoved) removed.emplace();
    GuideWindow window;
    EXPECT_FALSE(window.Open(c.path));
    const QString shown = window.Page()->toPlainText();
    EXPECT_TRUE(shown.contains(removed ? removed->Refusal(c.path) : c.says)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(c.path)) << shown.toStdString();
    EXPECT_EQ(window.Contents()->topLevelItemCount(), 0);
    EXPECT_EQ(window.windowTitle(), kGuideWindowTitle);
  }
}

// The guide was asked for before its file was there; asked again, it reads the file, which is
// found without regard to letter case. A window that shows a guide is only raised.
TEST(GuideWindow, AWindowWithoutItsHelpFileReadsTheFileWhenAskedAgain) {
  QTemporaryDir dir;
  const QString title = QStringLiteral("Руководство проверки ") + QUuid::createUuid().toString();
  GuideWindow window;
  EXPECT_FALSE(window.Open(dir.filePath("tavrine.chm")));
  ASSERT_TRUE(window.MakeFindable(kGuideWindowClass, title));
  const TWindowHandle found = FindWindowA(kGuideWindowClass, title);
  ASSERT_TRUE(ShowWindow(found, SW_RESTORE));
  EXPECT_TRUE(window.Page()->toPlainText().contains("не найден"));

  ASSERT_TRUE(QFile::copy(kSampleGuide, dir.filePath("TAVRINE.CHM")));
  ASSERT_TRUE(ShowWindow(found, SW_RESTORE));
  EXPECT_EQ(window.Contents()->topLevelItemCount(), 5);
  EXPECT_EQ(window.Page()->source().path(), "/index.html");

  window.ShowTopic("/texts.html");
  ASSERT_TRUE(ShowWindow(found, SW_RESTORE));
  EXPECT_EQ(window.Page()->source().path(), "/texts.html");
}

// Damaged copies of the sample help file, 64 bits flipped in each, the same on every run: each
// one opens, its every object readable or absent, or the window shows its own message.
TEST(GuideWindow, DamagedCopiesOfTheHelpFileOpenOrAreReported) {
  QFile sample(kSampleGuide);
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray whole = sample.readAll();
  QTemporaryDir dir;
  const QString path = dir.filePath("tavrine.chm");
  QRandomGenerator generator(20250612);
  int opened = 0;
  for (int copy = 0; copy < 1000; ++copy) {
    QByteArray bytes = whole;
    for (int flip = 0; flip < 64; ++flip) {
      const quint32 bit = generator.bounded(static_cast<quint32>(bytes.size()) * 8);
      bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    GuideWindow window;
    if (window.Open(path)) {
      ++opened;
      QString error;
      const auto archive = ChmArchive::Open(path, &error);
      ASSERT_TRUE(archive) << copy;
      for (const QString& object : archive->Paths()) archive->Read(object);
    } else {
      EXPECT_TRUE(window.Page()->toPlainText().contains(path)) << copy;
    }
  }
  // The damage leaves some copies whole enough to show.
  EXPECT_GT(opened, 0);
}

// A contents tree nested 100,000 levels deep is cut at the limit; the entry after it stands at the
// top as in the file.
TEST(GuideWindow, AContentsTreeNestedTooDeepIsCutAtTheLimit) {
  GuideWindow window;
  ASSERT_TRUE(window.Open(QStringLiteral(TAVRINE_DEEP_CONTENTS_GUIDE)));
  EXPECT_EQ(TopNames(window.Contents()), QStringList({"deeper", "after"}));
  int depth = 0;
  for (QTreeWidgetItem* item = window.Contents()->topLevelItem(0); item;
       item = item->childCount() > 0 ? item->child(0) : nullptr) {
    EXPECT_EQ(item->childCount(), depth + 1 < kMaxSitemapDepth ? 1 : 0);
    ++depth;
  }
  EXPECT_EQ(depth, kMaxSitemapDepth);
  EXPECT_EQ(window.Page()->source().path(), "/index.html");
}

TEST(Sitemap, NestedListsBecomeChildrenOfTheEntryBeforeThem) {
  const auto entries = ParseSitemap(R"(<UL>
    <LI><OBJECT type="text/sitemap"><param name="Name" value="Один"><param name="Local" value="a.html"></OBJECT>
    <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Один &amp; два"><param name="Local" value="b.html#x"></OBJECT></UL>
    <LI><object type="text/sitemap"><PARAM NAME="Local" VALUE="c.html"><param name="Name" value="Три"></object>
    </UL>)");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Один");
  EXPECT_EQ(entries[0].local, "a.html");
  ASSERT_EQ(entries[0].children.size(), 1u);
  EXPECT_EQ(entries[0].children[0].name, "Один & два");
  EXPECT_EQ(entries[0].children[0].local, "b.html#x");
  EXPECT_EQ(entries[1].name, "Три");
  EXPECT_EQ(entries[1].local, "c.html");
}

}  // namespace
