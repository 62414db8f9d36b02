// SPDX-License-Identifier: MIT
// The coil diagrams' labels and the table both front ends say them by: every <text>
// element of each diagram names a word of the table by its id and says its English, as
// the desktop draws the file in English and the page writer refuses a label otherwise;
// every row of the table labels some diagram.
#include "layout/diagramlabels.h"
#include "words/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <set>
#include <string>

using namespace wendova;

class TestDiagramLabels : public QObject {
    Q_OBJECT

private slots:
    void EachLabelSaysAWordOfTheTable_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("labels");
        QTest::newRow("one layer") << QStringLiteral(WENDOVA_ASSETS "/onelayer.svg") << 4;
        QTest::newRow("multilayer") << QStringLiteral(WENDOVA_ASSETS "/multilayer.svg") << 4;
    }

    void EachLabelSaysAWordOfTheTable() {
        QFETCH(QString, file);
        QFETCH(int, labels);
        QFile in(file);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
        const QString text = QString::fromUtf8(in.readAll());
        static const QRegularExpression element(QStringLiteral("<text([^>]*)>([^<]*)</text>"));
        static const QRegularExpression id(QStringLiteral(" id=\"([^\"]*)\""));
        int found = 0;
        for (const QRegularExpressionMatch& match : element.globalMatch(text)) {
            ++found;
            const QRegularExpressionMatch named = id.match(match.captured(1));
            QVERIFY2(named.hasMatch(), qPrintable(match.captured(0)));
            const std::string label = named.captured(1).toStdString();
            const std::optional<WordId> words = DiagramLabelWords(label);
            QVERIFY2(words, qPrintable(named.captured(1) + " names no word"));
            QCOMPARE(match.captured(2).toStdString(), std::string(EnglishWords(*words)));
            used_.insert(label);
        }
        QCOMPARE(found, labels);
    }

    // Run after the files were read: no row of the table is left over, none twice.
    void EveryRowLabelsADiagram() {
        std::set<std::string> rows;
        for (const DiagramLabel& label : DiagramLabels()) {
            const std::string id(label.Id);
            QVERIFY2(rows.insert(id).second, id.c_str());
            QVERIFY2(used_.contains(id), id.c_str());
            QCOMPARE(DiagramLabelWords(label.Id), std::optional<WordId>(label.Words));
        }
        QVERIFY(!rows.empty());
    }

private:
    std::set<std::string> used_;
};

QTEST_GUILESS_MAIN(TestDiagramLabels)
#include "test_diagram_labels.moc"
