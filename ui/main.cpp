// SPDX-License-Identifier: MIT
// wendova: the calculator's main window.
#include "ui/application.h"
#include "ui/commandline.h"
#include "ui/display.h"
#include "ui/language.h"
#include "ui/mainwindow.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Prints what a request that ends the program says; returns its exit status.
int Answer(const wendova::CommandLine& line) {
    std::FILE* stream = line.Request == wendova::CommandLineRequest::Wrong ? stderr : stdout;
    std::fputs(qPrintable(line.Output), stream);
    return wendova::ExitStatus(line.Request);
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version need no display: read before the application opens one.
    const wendova::CommandLine early = wendova::ReadCommandLine(Arguments(argc, argv), false);
    if (early.Request != wendova::CommandLineRequest::OpenWindow) {
        return Answer(early);
    }
    std::unique_ptr<QApplication> app;
    {
        const wendova::DisplayGuard guard;
        app = std::make_unique<QApplication>(argc, argv);
    }
    // Qt has taken its own options (-style, -platform...): anything left is wrong.
    const wendova::CommandLine line = wendova::ReadCommandLine(QApplication::arguments(), true);
    if (line.Request != wendova::CommandLineRequest::OpenWindow) {
        return Answer(line);
    }
    wendova::SetUpApplication();
    wendova::MainWindow window;
    // --language for this run, else the language chosen in the window, else the locale's.
    window.Speak(wendova::StartLanguage(line.Language));
    window.Start();
    return QApplication::exec();
}
