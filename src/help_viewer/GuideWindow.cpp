/*
 * Builds the guide's window: a contents tree beside a ChmBrowser that takes pages, pictures and
 * style sheets from the open ChmArchive through chm addresses made by TopicUrl. Open resolves the
 * name, reads the archive, fills the tree from the sitemap and shows the first topic. Any failure
 * goes through ShowError, which drops the archive and writes the reason in the page area. The
 * window owns the archive, and the browser holds only a plain pointer to it, so that pointer is
 * set and cleared alongside it. Clicks in the tree and in pages all end in setSource, whose
 * sourceChanged marks the matching contents entry.
 */
#include "help_viewer/GuideWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "help_viewer/GuideIdentity.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileIo.h"
#include "platform/vcl/DesktopWindows.h"

namespace {

constexpr int kLocalRole = Qt::UserRole;
const QString kScheme = QStringLiteral("chm");

}  // namespace

// Gives an empty QVariant for anything outside the archive, so the browser shows nothing there.
// Pages and style sheets come back as decoded text, and anything else (pictures) as raw bytes.
QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
  // Pictures and style sheets of a page come with addresses relative to the page.
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  if (!archive_ || url.scheme() != kScheme) return QVariant();
  const std::optional<QByteArray> bytes = archive_->Read(url.path());
  if (!bytes) return QVariant();
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return DecodePage(*bytes);
  return *bytes;
}

// Splits at the first '#' and adds a missing leading slash: "intro.html#top" gives path
// "/intro.html" and fragment "top". Without a '#', indexOf gives -1 and left(-1) keeps the whole
// string.
QUrl GuideWindow::TopicUrl(const QString& path) {
  QUrl url;
  url.setScheme(kScheme);
  const qsizetype hash = path.indexOf(u'#');
  url.setPath(path.startsWith(u'/') ? path.left(hash) : u'/' + path.left(hash));
  if (hash >= 0) url.setFragment(path.mid(hash + 1));
  return url;
}

GuideWindow::GuideWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(kGuideWindowTitle);
  resize(900, 640);

  contents_ = new QTreeWidget;
  contents_->setHeaderHidden(true);
  contents_->setColumnCount(1);
  page_ = new ChmBrowser;
  // Every clicked link goes through FollowLink, which refuses addresses outside the chm scheme.
  page_->setOpenLinks(false);
  auto* splitter = new QSplitter;
  splitter->addWidget(contents_);
  splitter->addWidget(page_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 640});
  setCentralWidget(splitter);

  QToolBar* bar = addToolBar(QStringLiteral("Переход"));
  bar->setMovable(false);
  back_ = bar->addAction(QStringLiteral("Назад"), page_, &QTextBrowser::backward);
  back_->setShortcut(QKeySequence::Back);
  forward_ = bar->addAction(QStringLiteral("Вперёд"), page_, &QTextBrowser::forward);
  forward_->setShortcut(QKeySequence::Forward);
  // There is no history yet; the connections below keep both actions in step with the browser.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(page_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(page_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
  connect(page_, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& url) { MarkCurrentTopic(url); });
  // A heading's local is empty, so activating it opens nothing.
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    const QString local = item->data(0, kLocalRole).toString();
    if (!local.isEmpty()) ShowTopic(local);
  });
  connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const QString local = item->data(0, kLocalRole).toString();
    if (!local.isEmpty()) ShowTopic(local);
  });
}

// The archive member goes before the child widgets do, so the browser must not keep pointing at
// it.
GuideWindow::~GuideWindow() {
  page_->SetArchive(nullptr);
}

bool GuideWindow::MakeFindable(const QString& className, const QString& title) {
  findable_ = std::make_unique<TFindableWindow>(this, className, title);
  // archive_ is null only before an Open or after a failed one. fileName_ is set even when Open
  // fails, so the retry uses the same name.
  findable_->OnRestore = [this] {
    if (!archive_ && !fileName_.isEmpty()) Open(fileName_);
  };
  return findable_->Listening();
}

bool GuideWindow::Open(const QString& fileName) {
  fileName_ = fileName;
  QString resolved;
  try {
    resolved = ResolveFileName(fileName);
  } catch (const Exception& e) {
    ShowError(e.Message());
    return false;
  }
  QString error;
  std::unique_ptr<ChmArchive> archive = ChmArchive::Open(resolved, &error);
  if (!archive) {
    ShowError(error);
    return false;
  }
  archive_ = std::move(archive);
  page_->SetArchive(archive_.get());
  contents_->clear();

  // With no contents file named, the last path ending in .hhc is used. With none at all, Read
  // finds nothing and the tree stays empty.
  QString contentsFile = archive_->ContentsFile();
  if (contentsFile.isEmpty()) {
    for (const QString& path : archive_->Paths()) {
      if (path.endsWith(QStringLiteral(".hhc"), Qt::CaseInsensitive)) contentsFile = path;
    }
  }
  std::vector<SitemapEntry> entries;
  if (const auto sitemap = archive_->Read(contentsFile))
    entries = ParseSitemap(DecodePage(*sitemap));
  FillContents(entries, nullptr);
  // Expand marks show only when some top-level entry has children.
  contents_->setRootIsDecorated(std::any_of(entries.begin(), entries.end(),
                                            [](const auto& e) { return !e.children.empty(); }));
  contents_->expandAll();

  QString first = archive_->DefaultTopic();
  // A default topic that cannot be read gives way to the first top-level entry. The final check
  // strips any fragment before reading.
  if ((first.isEmpty() || !archive_->Read(first)) && !entries.empty())
    first = entries.front().local;
  if (first.isEmpty() || !archive_->Read(TopicUrl(first).path())) {
    ShowError(QStringLiteral("В файле руководства «%1» нет страниц.").arg(resolved));
    return false;
  }
  ShowTopic(first);
  return true;
}

void GuideWindow::ShowTopic(const QString& path) {
  page_->setSource(TopicUrl(path), QTextDocument::HtmlResource);
}

void GuideWindow::FillContents(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent) {
  for (const SitemapEntry& entry : entries) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
    item->setText(0, entry.name);
    item->setData(0, kLocalRole, entry.local);
    FillContents(entry.children, item);
  }
}

// Links inside the help file open in the page; others are not followed.
void GuideWindow::FollowLink(const QUrl& url) {
  if (url.scheme() != kScheme) return;
  page_->setSource(url, QTextDocument::HtmlResource);
}

// Only paths are compared, with the fragment ignored, and the first match in tree order wins. With
// no match the current item stays.
void GuideWindow::MarkCurrentTopic(const QUrl& url) {
  for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
    const QString local = (*it)->data(0, kLocalRole).toString();
    if (!local.isEmpty() && TopicUrl(local).path() == url.path()) {
      contents_->setCurrentItem(*it);
      return;
    }
  }
}

void GuideWindow::ShowError(const QString& message) {
  // A null archive lets OnRestore read the file again later.
  archive_.reset();
  page_->SetArchive(nullptr);
  contents_->clear();
  page_->setHtml(QStringLiteral("<p style=\"color:#a00000\">%1</p>").arg(message.toHtmlEscaped()));
}
