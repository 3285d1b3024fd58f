#include "platform/data/store/JetTextOrder.h"

#include <unicode/ucol.h>
#include <unicode/uiter.h>

#include <memory>
#include <stdexcept>

namespace {

struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};

// Russian order at the secondary strength: letter case does not count, accents and ё do.
// One collator per thread, since a large selection's keys are made on several threads.
const UCollator* RussianCollator() {
  thread_local const std::unique_ptr<UCollator, CollatorCloser> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("ru_RU", &status);
    if (U_FAILURE(status)) throw std::runtime_error("no Russian collation in ICU");
    ucol_setStrength(c, UCOL_SECONDARY);
    return std::unique_ptr<UCollator, CollatorCloser>(c);
  }();
  return collator.get();
}

QString WithoutWordMarks(const QString& text) {
  if (!text.contains(u'-') && !text.contains(u'\'')) return text;
  QString stripped = text;
  stripped.remove(u'-');
  stripped.remove(u'\'');
  return stripped;
}

const UChar* Chars(const QString& text) {
  return reinterpret_cast<const UChar*>(text.utf16());
}

}  // namespace

void AppendJetSortKey(const QString& text, std::string& key) {
  const QString bare = WithoutWordMarks(text);
  const auto length = static_cast<int32_t>(bare.size());
  const size_t start = key.size();
  key.resize(start + 4 * static_cast<size_t>(length) + 16);
  int32_t needed = ucol_getSortKey(RussianCollator(), Chars(bare), length,
                                   reinterpret_cast<uint8_t*>(key.data() + start),
                                   static_cast<int32_t>(key.size() - start));
  if (static_cast<size_t>(needed) > key.size() - start) {
    key.resize(start + static_cast<size_t>(needed));
    needed = ucol_getSortKey(RussianCollator(), Chars(bare), length,
                             reinterpret_cast<uint8_t*>(key.data() + start), needed);
  }
  key.resize(start + static_cast<size_t>(needed) - 1);  // without the terminating zero
}

int JetCompareText(const QString& a, const QString& b) {
  const QString x = WithoutWordMarks(a);
  const QString y = WithoutWordMarks(b);
  return ucol_strcoll(RussianCollator(), Chars(x), static_cast<int32_t>(x.size()), Chars(y),
                      static_cast<int32_t>(y.size()));
}

int LocaleCompareText(const QString& a, const QString& b) {
  return ucol_strcoll(RussianCollator(), Chars(a), static_cast<int32_t>(a.size()), Chars(b),
                      static_cast<int32_t>(b.size()));
}

std::uint32_t LocaleSortKeyPrefix(const QString& text) {
  UCharIterator iterator;
  uiter_setString(&iterator, Chars(text), static_cast<int32_t>(text.size()));
  std::uint32_t state[2] = {0, 0};
  std::uint8_t bytes[4] = {0, 0, 0, 0};
  UErrorCode status = U_ZERO_ERROR;
  ucol_nextSortKeyPart(RussianCollator(), &iterator, state, bytes, 4, &status);
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | bytes[3];
}
