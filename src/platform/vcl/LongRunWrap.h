// Word wrapping of a multi-line edit control that lays any text out in time linear in its
// length. The toolkit cuts a run of characters with no break opportunity where the line ends, but
// to end each of its lines it first measures the rest of the run: laying out a run of n
// characters costs n squared over the line's length, about ten seconds for 300,000 letters.
// While the control's text holds a run of more than kLongestWrappedRun characters between blanks,
// every line of it ends at its last character that fits (words are then cut too). Any other text
// wraps at blanks as the toolkit wraps it, a word wider than the line cut where the line ends.
#pragma once

#include <QObject>
#include <QStringView>
#include <QTextOption>
#include <functional>

class QTextDocument;

// Below this length a run costs the toolkit's wrapping a few milliseconds at most.
inline constexpr qsizetype kLongestWrappedRun = 2000;

// Whether the text holds a run of more than kLongestWrappedRun characters with no blank between
// them (a no-break space does not count as a blank).
bool HoldsLongRun(QStringView text);

// The wrap mode a control that LongRunWrap follows shows its text in, by whether the text holds a
// long run: the whole text decides, as the control's document has one mode for all its paragraphs.
QTextOption::WrapMode WrapModeFor(bool holdsLongRun);

// Follows the document's text and sets the control's wrap mode through setWrapMode whenever the
// text comes to hold a long run or ceases to. It lives as long as `owner`.
class LongRunWrap : public QObject {
 public:
  LongRunWrap(QTextDocument* document, QObject* owner,
              std::function<void(QTextOption::WrapMode)> setWrapMode);

  // Replaces the document's whole text by `text` through `replace`, each text laid out in its own
  // mode only: the document is emptied, takes the mode for `text`, then `replace` puts `text` in.
  // The toolkit lays all the document holds out again when the mode changes (the old text, in the
  // mode meant for the new one), lays the end of a text it is given whole out before it tells of
  // the change, and lays a text it is given whole out twice unless the document was empty.
  void Replace(QStringView text, const std::function<void()>& replace);

 private:
  void Changed(int position, int added);
  void SetAnywhere(bool anywhere);

  QTextDocument* document_;
  std::function<void(QTextOption::WrapMode)> setWrapMode_;
  bool anywhere_ = false;
  bool replacing_ = false;
};
