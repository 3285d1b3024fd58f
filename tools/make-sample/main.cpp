// make-sample [--scale N | --scale full[*F]] OUTDIR: builds the sample data set the program runs
// on. --help, or anything else it does not understand, prints the usage and writes nothing.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "SampleGenerator.h"

namespace {

const char kUsage[] =
    "usage: make-sample [--scale N | --scale full | --scale full*F] OUTDIR\n"
    "       make-sample --help\n"
    "  (no scale)  the small sample: a few thousand entries\n"
    "  N           the sample's quotations N times over (a whole number from 1)\n"
    "  full        the real dictionary's shape: about 150,000 fiction entries with about\n"
    "              25,000 distinct headwords, quotations of 100-400 characters\n"
    "  full*F      F times full, e.g. full*0.1 or full*1.2 (F from 0.01 to 10)\n";

// Reads N, "full" or "full*F" into `options`; false for anything else.
bool ReadScale(const QString& text, SampleOptions& options) {
  bool ok = false;
  if (text == QLatin1String("full")) {
    options = FullScale(options.outDir);
    return true;
  }
  if (text.startsWith(QLatin1String("full*"))) {
    const double fraction = text.mid(5).toDouble(&ok);
    if (!ok || fraction < 0.01 || fraction > 10) return false;
    options = FullScale(options.outDir, fraction);
    return true;
  }
  options.scale = text.toInt(&ok);
  return ok && options.scale >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.contains(QLatin1String("--help"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  SampleOptions options;
  if (args.size() == 3 && args[0] == QLatin1String("--scale")) {
    if (!ReadScale(args[1], options)) options.scale = 0;
    args = args.mid(2);
  }
  // An option that is not understood is never taken for the folder to write into.
  if (args.size() != 1 || args[0].startsWith(u'-') || options.scale < 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  options.outDir = args[0];
  try {
    MakeSample(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-sample: %s\n", e.what());
    return 1;
  }
  return 0;
}
