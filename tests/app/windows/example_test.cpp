// The worked example of the help pages, entered as its page says, analysed and designed by the
// program: the page's tables and values are what the program shows.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/resultslist.h"
#include "input/windows/inputtest.h"

#include <QComboBox>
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

QString page() {
    QFile file(QString(CORVANE_ASSETS) + "/Example1.htm");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

// The data rows of the page's table with the given id, cells joined by "|" as the reader sees
// them: tags dropped, entities read, blanks around a cell trimmed.
QStringList tableRows(const QString& html, const QString& id) {
    const int from = html.indexOf("id=\"" + id + "\"");
    const int to = html.indexOf("</table>", from);
    if (from < 0 || to < 0)
        return {};
    QStringList rows;
    static const QRegularExpression row("<tr>(.*?)</tr>",
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell("<td[^>]*>(.*?)</td>");
    auto it = row.globalMatch(html.mid(from, to - from));
    while (it.hasNext()) {
        const QString r = it.next().captured(1);
        QStringList cells;
        auto c = cell.globalMatch(r);
        while (c.hasNext())
            cells << c.next().captured(1).replace("&nbsp;", " ").replace("&amp;", "&").trimmed();
        if (!cells.isEmpty())
            rows << cells.join('|');
    }
    return rows;
}

// The Beam Design window's rows as the user sees them, cells trimmed the same way.
QStringList shownRows(const design::ResultsList* list) {
    QStringList rows;
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            cells << list->model()->index(r, c).data().toString().trimmed();
        rows << cells.join('|');
    }
    return rows;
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

    // The design as the page's steps do it: the same dimensions for every section of both
    // members, Add for each, then Design with the settings as they are at first.
    void theHelpPagesDesignIsWhatTheDesignGives() {
        const QStringList shown = tableRows(page(), "design-results");
        QCOMPARE(shown.size(), 24);

        test::Harness h;
        for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt"})
            h.write(name, test::Harness::fixture(std::string("app/example1/") + name));
        test::activate(h);
        h.main().mnuAnalyse->trigger();
        h.forms->frmAnalysis().cmdAnalyse_Click();
        h.main().mnuDimensions->trigger();
        design::frmBeamDimensions& w = h.forms->frmBeamDimensions();
        QVERIFY(w.optUniform->isChecked());
        for (int member : {0, 1}) {
            w.cboMember->setCurrentIndex(member);
            if (member == 0) {
                test::typeInto(w.txtBreadth, "300");
                test::typeInto(w.txtDepth, "500");
                test::typeInto(w.txtEffDepth, "450");
                test::typeInto(w.txtfcu, "30");
                test::typeInto(w.txtfy, "460");
                test::typeInto(w.txtYM, "200000");
                test::typeInto(w.txtfyv, "250");
            }
            QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
        }
        QCOMPARE(w.ListView1->rowCount(), 24);
        QTest::mouseClick(w.cmdDesign, Qt::LeftButton);
        QVERIFY(h.messages.shown.empty());
        design::frmBeamDesign& results = h.forms->frmBeamDesign();
        QCOMPARE(results.windowTitle(), QString("Beam Design"));
        QCOMPARE(shownRows(results.ListView1), shown);
    }
};

QTEST_MAIN(ExampleTest)
#include "example_test.moc"
