// A list of text lines: the common face of string lists, memo lines and list-box items.
#pragma once

#include <QString>
#include <QStringList>

class TStrings {
 public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  virtual QString Strings(int index) const = 0;
  virtual void SetStrings(int index, const QString& text) = 0;
  virtual void Insert(int index, const QString& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // Appends a line and returns its index.
  virtual int Add(const QString& text);
  // Appends the lines in order.
  virtual void AddStrings(const QStringList& lines);

  // Every line followed by CR LF.
  virtual QString Text() const;
  // Replaces the lines by the pieces of text; CR LF, a lone CR and a lone LF each end a line, and
  // a final line break makes no empty line.
  virtual void SetText(const QString& text);

  // The first line equal to text without regard to letter case, or -1.
  int IndexOf(const QString& text) const;

  // Replaces the lines by a code page 1251 file's text up to its first NUL byte.
  void LoadFromFile(const QString& fileName);
  // Writes Text() in code page 1251: every line ends with CR LF, the last one included.
  void SaveToFile(const QString& fileName) const;

  QStringList ToStringList() const;

 protected:
  // Raise EStringListError "List index out of bounds (%d)" for an index outside the lines (for
  // an insertion, the count itself is a valid place).
  void CheckIndex(int index) const;
  void CheckInsertIndex(int index) const;
};

// The pieces of a text split at CR LF, lone CR and lone LF; a final break makes no empty piece.
QStringList SplitLines(const QString& text);
