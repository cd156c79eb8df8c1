#include "app/windows/frmCorvane.h"
#include "support/harness.h"

#include <QtTest>

using namespace corvane;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void startsUntitledWithTheSevenFilesEmpty() {
        test::Harness h(false);
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n");
        h.write("DResult.txt", "kept\r\n");
        h.start();
        QCOMPARE(h.main().windowTitle(), QString("Corvane - Untitled"));
        for (const char* name : {"Joint.txt", "Member.txt", "Point.txt", "UDL.txt", "BM.txt",
                                 "CV.txt", "BeamDim.txt"}) {
            QVERIFY2(h.exists(name), name);
            QCOMPARE(h.read(name), std::string());
        }
        QCOMPARE(h.read("DResult.txt"), std::string("kept\r\n"));
        QCOMPARE(h.shell.opened.size(), 1);
        QVERIFY(h.shell.opened[0].endsWith("/Contents and Index.htm"));
    }

    void secondInstanceEndsWithoutTouchingAFile() {
        test::Harness h(false);
        h.instance.running = true;
        h.write("Joint.txt", "1,Fixed,\"None\"\r\n");
        auto before = h.snapshot();
        h.start();
        QCOMPARE(h.ending.ended, 1);
        QCOMPARE(h.messages.texts(), QStringList{"Corvane is already running."});
        QCOMPARE(h.messages.shown[0].title, QString("Corvane"));
        QCOMPARE(h.messages.shown[0].style, 48);
        QCOMPARE(h.shell.opened.size(), 1);
        QVERIFY(h.snapshot() == before);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
