// SPDX-License-Identifier: MIT
// The program as a user starts it from a shell: --help, --version, a wrong option, and
// no display to open.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int Status = -1;
    QString Out;
    QString Err;
};

// Runs the program with `arguments`, in an environment of `variables` only.
Run RunProgram(const QStringList& arguments, const QStringList& variables) {
    QProcess process;
    QProcessEnvironment environment;
    for (const QString& variable : variables) {
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WENDOVA_PROGRAM), arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void printsAndExits_data();
    void printsAndExits();
    void noDisplayIsOneLineAndStatusOne_data();
    void noDisplayIsOneLineAndStatusOne();
};

void TestCommandLine::printsAndExits_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("variables");
    const QString version = QStringLiteral("Wendova " WENDOVA_VERSION "\n");
    // No display in these rows: none is needed to answer.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: wendova [options]"
                            << "" << QStringList{};
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: wendova [options]"
                        << "" << QStringList{};
    QTest::newRow("--help in the locale's language")
        << QStringList{"--help"} << 0 << "Uso: wendova [opciones]" << "" << QStringList{"LANG=es_ES.UTF-8"};
    QTest::newRow("--help in English under C")
        << QStringList{"--help"} << 0 << "Usage: wendova [options]" << ""
        << QStringList{"LANGUAGE=de", "LC_ALL=C", "LANG=de_DE.UTF-8"};
    QTest::newRow("an unknown language, before a display")
        << QStringList{"--language", "fr"} << 2 << ""
        << "wendova: no language 'fr': choose one of en, de, es\n" << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "" << QStringList{};
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "" << QStringList{};
    // A wrong option is known for one once Qt has taken its own: with a display.
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << 2 << ""
        << "wendova: Unknown option 'frobnicate'.\nUsage: " << offscreen;
    QTest::newRow("an argument") << QStringList{"coil.txt"} << 2 << ""
                                 << "wendova: unexpected argument 'coil.txt'\nUsage: " << offscreen;
}

void TestCommandLine::printsAndExits() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, variables);
    QTemporaryDir runtime;
    const Run run =
        RunProgram(arguments, variables + QStringList{"XDG_RUNTIME_DIR=" + runtime.path()});
    QCOMPARE(run.Status, status);
    QVERIFY2(out.isEmpty() ? run.Out.isEmpty() : run.Out.startsWith(out), qPrintable(run.Out));
    if (err.isEmpty()) {
        QCOMPARE(run.Err, err);
    } else {
        QVERIFY2(run.Err.startsWith(err) && run.Err.contains("--help"), qPrintable(run.Err));
    }
    if (arguments.front().startsWith("-h") || arguments.front() == "--help") {
        QVERIFY(run.Out.contains("--version"));
        QVERIFY(run.Out.contains("--language"));
        QVERIFY(run.Out.contains("MIT"));
    }
}

void TestCommandLine::noDisplayIsOneLineAndStatusOne_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("tried");
    QTest::newRow("nothing set") << QStringList{}
                                 << "X11 (DISPLAY is not set) and Wayland (WAYLAND_DISPLAY is "
                                    "not set)";
    QTest::newRow("an X server that is not there")
        << QStringList{"DISPLAY=/nonexistent/wendova:0"}
        << "X11 (DISPLAY=/nonexistent/wendova:0) and Wayland (WAYLAND_DISPLAY is not set)";
}

void TestCommandLine::noDisplayIsOneLineAndStatusOne() {
    QFETCH(QStringList, variables);
    QFETCH(QString, tried);
    QTemporaryDir runtime;
    const Run run = RunProgram({}, variables + QStringList{"XDG_RUNTIME_DIR=" + runtime.path()});
    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Out, QString());
    QCOMPARE(run.Err, "wendova: cannot open a display: tried " + tried + "\n");
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
