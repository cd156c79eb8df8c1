// The worked example of the help pages, entered as its page says and analysed by the program:
// the page's table and values are what the program shows.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "support/harness.h"

#include <QtTest>

using namespace corvane;

namespace {

QStringList trimmedLines(const QString& text) {
    QStringList lines;
    for (QString line : text.split('\n')) {
        line.remove('\r');
        while (line.endsWith(' '))
            line.chop(1);
        lines << line;
    }
    return lines;
}

} // namespace

class ExampleTest : public QObject {
    Q_OBJECT
private slots:
    void theHelpPagesTableIsWhatTheAnalysisGives() {
        QFile page(QString(CORVANE_ASSETS) + "/Example1.htm");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromLatin1(page.readAll());
        const int from = html.indexOf("JOINT ");
        const int to = html.indexOf("</pre>", from);
        QVERIFY(from > 0 && to > from);
        const QStringList shown = trimmedLines(html.mid(from, to - from).trimmed());

        test::Harness h;
        for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt"})
            h.write(name, test::Harness::fixture(std::string("app/example1/") + name));
        h.main().mnuAnalyse->trigger();
        h.forms->frmAnalysis().cmdAnalyse_Click();
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(trimmedLines(QString::fromStdString(h.read("CV.txt"))), shown);

        // The greatest sagging moment, 50.625 at 2.25 m from either end support, to three
        // significant figures.
        const QString stations = QString::fromStdString(h.read("BM.txt"));
        QVERIFY2(stations.contains(QRegularExpression("2\\.25E\\+00 *, *5\\.06E\\+01")),
                 qPrintable(stations));
        QVERIFY2(stations.contains(QRegularExpression("3\\.75E\\+00 *, *5\\.06E\\+01")),
                 qPrintable(stations));
    }
};

QTEST_MAIN(ExampleTest)
#include "example_test.moc"
