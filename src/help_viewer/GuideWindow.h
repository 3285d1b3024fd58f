// The user guide's window: the help file's table of contents beside the page, with back and
// forward. A help file that cannot be read is reported in the page area.
#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <memory>

#include "help_viewer/ChmArchive.h"
#include "help_viewer/Sitemap.h"

class QTreeWidget;
class QTreeWidgetItem;
class QAction;
class TFindableWindow;

// A page view that takes its pages, pictures and style sheets from the help file.
class ChmBrowser : public QTextBrowser {
 public:
  explicit ChmBrowser(QWidget* parent = nullptr) : QTextBrowser(parent) {}
  void SetArchive(const ChmArchive* archive) { archive_ = archive; }
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  const ChmArchive* archive_ = nullptr;
};

class GuideWindow : public QMainWindow {
 public:
  explicit GuideWindow(QWidget* parent = nullptr);
  ~GuideWindow() override;

  // Opens the help file, its name matched without regard to letter case, and shows its first
  // topic; false (with the reason shown in the window) when it cannot be read.
  bool Open(const QString& fileName);

  // Makes the window findable by class and title (false when another program holds that name).
  // A request to show it again also reads the help file again while the window shows no guide,
  // so a file that was missing is shown once it is there.
  bool MakeFindable(const QString& className, const QString& title);

  // A topic by its path inside the file ("/browse.html"), as a click in the contents does.
  void ShowTopic(const QString& path);

  QTreeWidget* Contents() const { return contents_; }
  ChmBrowser* Page() const { return page_; }
  QAction* BackAction() const { return back_; }
  QAction* ForwardAction() const { return forward_; }

  // The scheme of the pages' addresses; the path is the object's path inside the file.
  static QUrl TopicUrl(const QString& path);

 private:
  void FillContents(const std::vector<SitemapEntry>& entries, QTreeWidgetItem* parent);
  void FollowLink(const QUrl& url);
  void MarkCurrentTopic(const QUrl& url);
  void ShowError(const QString& message);

  QString fileName_;
  std::unique_ptr<ChmArchive> archive_;
  std::unique_ptr<TFindableWindow> findable_;
  QTreeWidget* contents_;
  ChmBrowser* page_;
  QAction* back_;
  QAction* forward_;
};
