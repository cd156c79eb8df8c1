// No window, print or document shows the moments, shears or design of another beam, nor a
// design made from an earlier analysis than the last one. The exports copy the diagrams through
// the clipboard.
#include "analysis/windows/frmAnalysis.h"
#include "app/windows/frmCorvane.h"
#include "design/windows/frmBeamDesign.h"
#include "design/windows/frmBeamDimensions.h"
#include "design/windows/resultslist.h"
#include "input/windows/inputtest.h"
#include "platform/chart.h"
#include "report/windows/frmPrintOptions.h"
#include "results/windows/frmContinuousMD.h"
#include "results/windows/frmMoment1.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;

namespace {

// Beam A, the worked example: two pinned 6 m spans under 20 kN/m.
void writeBeamA(test::Harness& h) {
    for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt"})
        h.write(name, test::Harness::fixture(std::string("app/example1/") + name));
}

// Beam B: one fixed-ended 4 m span with 50 kN at mid-span.
void writeBeamB(test::Harness& h) {
    h.write("Joint.txt", "1,Fixed,\"Left\"\r\n2,Fixed,\"Right\"\r\n");
    h.write("Member.txt", "1,30000000,0.0054,4,\"B span\"\r\n");
    h.write("Point.txt", "1,2,50,\"Mid\"\r\n");
    h.write("UDL.txt", "");
}

void analyse(test::Harness& h) {
    h.main().mnuAnalyse->trigger();
    QTest::mouseClick(h.forms->frmAnalysis().cmdAnalyse, Qt::LeftButton);
}

// The worked example's section for every section of every member, then Design.
design::frmBeamDesign& designBeam(test::Harness& h) {
    h.main().mnuDimensions->trigger();
    design::frmBeamDimensions& w = h.forms->frmBeamDimensions();
    for (int member = 0; member < w.cboMember->count(); ++member) {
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
    QTest::mouseClick(w.cmdDesign, Qt::LeftButton);
    return h.forms->frmBeamDesign();
}

// The rows the Beam Design window shows when opened from the menu.
int designRowsFromTheMenu(test::Harness& h) {
    h.main().mnuDesignBeam->trigger();
    return h.forms->frmBeamDesign().ListView1->rowCount();
}

// The document an export hands to the word processor, as the word processor reads it.
QString exported(test::Harness& h, bool word) {
    h.main().mnuPrint->trigger();
    report::frmPrintOptions& options = h.forms->frmPrintOptions();
    const qsizetype before = h.shell.opened.size();
    QTest::mouseClick(word ? options.cmdWord : options.cmdLotus, Qt::LeftButton);
    if (h.shell.opened.size() != before + 1)
        return {};
    QFile file(h.shell.opened.last());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    file.remove();
    return text;
}

// What only a design or a values table of beam A puts in a document.
bool showsResultsOfA(const QString& document) {
    return document.contains("Shear OK") || document.contains("5.06E+01");
}

const char* const ResultFiles[] = {"BM.txt",      "BM.tmp",       "BMMax.txt",      "UDLBM.txt",
                                   "PointBM.txt", "UDLBMMAX.txt", "PointBMMAX.txt", "DResult.txt"};

} // namespace

class OtherBeamTest : public QObject {
    Q_OBJECT
private slots:
    // Beam A analysed and designed, then New, or Open of beam B saved with its own analysis.
    void newAndOpenForgetTheBeamBefore() {
        for (bool open : {false, true}) {
            const char* name = open ? "Open" : "New";
            test::Harness h;
            test::activate(h);
            QTemporaryDir projects;
            const QString pathB = projects.filePath("B.CV");
            std::string tableB;
            if (open) {
                writeBeamB(h);
                analyse(h);
                tableB = h.read("CV.txt");
                QVERIFY(!tableB.empty());
                h.dialogs.answers.push_back(pathB);
                h.main().mnuSaveAs->trigger();
                h.main().mnuNew->trigger();
            }
            writeBeamA(h);
            analyse(h);
            QCOMPARE(designBeam(h).ListView1->rowCount(), 24);
            QVERIFY(h.messages.shown.empty());
            h.main().mnuMoment->trigger();
            QVERIFY(h.main().mnuContinuous->isEnabled());
            QVERIFY(h.main().mnuSingle->isEnabled());
            for (const char* file : ResultFiles)
                QVERIFY2(!h.read(file).empty(), file);
            // The document of beam A holds its results.
            QVERIFY2(showsResultsOfA(exported(h, true)), name);

            // The dimensions made the project modified: not saved.
            h.messages.answers.push_back(platform::vbNo);
            if (open) {
                h.dialogs.answers.push_back(pathB);
                h.main().mnuOpen->trigger();
                QCOMPARE(h.main().windowTitle(), QString("Corvane - B.CV"));
            } else {
                h.main().mnuNew->trigger();
                QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
            }
            QCOMPARE(h.messages.texts(), QStringList{"Save changes to Corvane Analysis?"});

            QVERIFY2(!h.main().mnuContinuous->isEnabled(), name);
            QVERIFY2(!h.main().mnuSingle->isEnabled(), name);
            for (const char* file : ResultFiles)
                QVERIFY2(h.read(file).empty(), file);
            // The opened beam's own table stays, in the file and in the analysis window.
            if (open) {
                QCOMPARE(h.read("CV.txt"), tableB + "\r\n");
                QCOMPARE(h.forms->frmAnalysis().txtCVResults->toPlainText(),
                         QString::fromLatin1(tableB + "\r\n").replace("\r\n", "\n"));
            } else {
                QCOMPARE(h.read("CV.txt"), std::string());
            }
            QCOMPARE(designRowsFromTheMenu(h), 0);
            for (bool word : {true, false}) {
                const QString document = exported(h, word);
                QVERIFY2(!document.isEmpty(), name);
                QVERIFY2(!showsResultsOfA(document), name);
            }
            // The export's diagrams have nothing to draw.
            QVERIFY(h.forms->frmMoment1().GraphMoment1->drawnPoints().isEmpty());
            QVERIFY(h.forms->frmContinuousMD().GraphCMoment->drawnPoints().isEmpty());
            test::shoot(&h.main(), QString("other-beam-") + name);

            // Analysed, the diagrams come back.
            analyse(h);
            QVERIFY(h.main().mnuContinuous->isEnabled());
            QVERIFY(h.main().mnuSingle->isEnabled());
        }
    }

    // A design belongs to the analysis it was made from.
    void analyseAgainDiscardsTheDesign() {
        test::Harness h;
        test::activate(h);
        writeBeamA(h);
        analyse(h);
        design::frmBeamDesign* shown = &designBeam(h);
        QCOMPARE(shown->ListView1->rowCount(), 24);
        const std::string designA = h.read("DResult.txt");

        // A beam the checks refuse is not analysed: the design stays with its analysis.
        h.write("Joint.txt", h.read("Joint.txt") + "4,Pin Jointed,\"None\"\r\n");
        analyse(h);
        QVERIFY(!h.messages.shown.empty());
        QVERIFY(h.read("DResult.txt") == designA);
        QCOMPARE(h.forms->loadedOrNull<design::frmBeamDesign>(), shown);
        QCOMPARE(shown->ListView1->rowCount(), 24);

        // Heavier loads analysed: the design of the lighter ones goes.
        writeBeamA(h);
        h.write("UDL.txt", "1,0,6,30,30,\"None\"\r\n2,0,6,30,30,\"None\"\r\n");
        h.messages.shown.clear();
        analyse(h);
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(h.read("DResult.txt"), std::string());
        QVERIFY(!h.forms->loadedOrNull<design::frmBeamDesign>());
        QCOMPARE(designRowsFromTheMenu(h), 0);
        const QString document = exported(h, false);
        QVERIFY(!document.isEmpty());
        QVERIFY(!document.contains("Shear OK"));
        // The values are the new analysis's: 75.9 kNm at 2.25 m, 1.5 times the old 50.6.
        QVERIFY(document.contains("7.59E+01"));
        QVERIFY(!document.contains("5.06E+01"));

        // Designed again, from the new stations.
        QTest::mouseClick(h.forms->frmBeamDimensions().cmdDesign, Qt::LeftButton);
        QCOMPARE(h.forms->frmBeamDesign().ListView1->rowCount(), 24);
        const std::string designB = h.read("DResult.txt");
        QVERIFY(!designB.empty());
        QVERIFY(designB != designA);
    }

    // The program starts with the design a run before it left behind.
    void theStartHasNoDesign() {
        test::Harness h(false);
        h.write("DResult.txt", " 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, "
                               "1R 6- 102, 13, 23,Shear OK Def. OK\r\n");
        h.start();
        QCOMPARE(h.read("DResult.txt"), std::string());
        QCOMPARE(designRowsFromTheMenu(h), 0);
        for (bool word : {true, false}) {
            const QString document = exported(h, word);
            QVERIFY(!document.isEmpty());
            QVERIFY(document.contains("Beam Design"));
            QVERIFY(!document.contains("Shear OK"));
        }
    }
};

QTEST_MAIN(OtherBeamTest)
#include "otherbeam_test.moc"
