// make-sample [--scale N] OUTDIR: builds the sample data set the program runs on.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "SampleGenerator.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  SampleOptions options;
  if (args.size() == 3 && args[0] == QLatin1String("--scale")) {
    bool ok = false;
    options.scale = args[1].toInt(&ok);
    if (!ok) options.scale = 0;
    args = args.mid(2);
  }
  if (args.size() != 1 || options.scale < 1) {
    std::fprintf(stderr, "usage: make-sample [--scale N] OUTDIR  (N a whole number from 1)\n");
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
