// File > Exit and the closing of the main window: the working files they delete and keep.
#include "app/windows/frmCorvane.h"
#include "support/harness.h"

#include <QtTest>

#include <unistd.h>

using namespace corvane;

namespace {

// Fixed names, not patterns: BM.txt and CV.txt go while BM.tmp and CV.tmp stay in the list below,
// so the two lists together catch a deletion by extension or by stem.
const std::vector<std::string> Deleted = {"Joint.txt", "Member.txt",     "Point.txt",   "UDL.txt",
                                          "BM.txt",    "CV.txt",         "PointBM.txt", "UDLBM.txt",
                                          "Joint.tmp", "Member.tmp",     "Point.tmp",   "UDL.tmp",
                                          "BMMax.txt", "PointBMMAX.txt", "UDLBMMAX.txt"};
// In byte order, capitals before small letters, so BM.tmp comes before BeamDim.tmp: the test
// compares this list element by element with the names of the snapshot, and a new name must go in
// its place.
const std::vector<std::string> Kept = {"AreaofS.txt", "Asvosv.txt",  "BM.tmp",
                                       "BeamDim.tmp", "BeamDim.txt", "CV.tmp",
                                       "DResult.txt", "notes.txt",   "project.CV"};

// Each file holds its own name as content, so a kept file that was emptied or overwritten shows up
// when it is read back.
void fillFolder(test::Harness& h) {
    for (const auto& name : Deleted)
        h.write(name, name + "\r\n");
    for (const auto& name : Kept)
        h.write(name, name + "\r\n");
}

std::vector<std::string> names(const test::Harness& h) {
    std::vector<std::string> result;
    for (const auto& [name, content] : h.snapshot())
        result.push_back(name);
    return result;
}

// The two ways the program ends, as data rows.
void bothWaysOut() {
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("File > Exit") << false;
    QTest::newRow("closing the main window") << true;
}

void endTheProgram(test::Harness& h, bool byClosing) {
    if (byClosing)
        QVERIFY(h.main().close());
    else
        h.main().mnuExit->trigger();
}

} // namespace

class ExitTest : public QObject {
    Q_OBJECT
private slots:
    void deletesExactlyTheFifteenFiles_data() { bothWaysOut(); }
    void deletesExactlyTheFifteenFiles() {
        QFETCH(bool, byClosing);
        test::Harness h;
        fillFolder(h);
        endTheProgram(h, byClosing);
        // Compared with 1 rather than tested for nonzero, so a program that ends twice fails too.
        QCOMPARE(h.ending.ended, 1);
        QCOMPARE(names(h), Kept);
        for (const auto& name : Kept)
            QCOMPARE(h.read(name), name + "\r\n");
        QVERIFY(h.messages.shown.empty());
    }

    // A name that cannot be deleted is skipped; the rest still go and the program ends.
    void skipsWhatItCannotDelete_data() { bothWaysOut(); }
    void skipsWhatItCannotDelete() {
        QFETCH(bool, byClosing);
        test::Harness h;
        fillFolder(h);
        // Two kinds of folder stand in for a file that will not go: BM.txt is empty, which
        // std::filesystem::remove would delete, and CV.txt gets a file inside. Both must survive.
        for (const char* folder : {"BM.txt", "CV.txt"}) {
            std::filesystem::remove(h.path(folder));
            std::filesystem::create_directory(h.path(folder));
        }
        h.write("CV.txt/inside", "x");
        endTheProgram(h, byClosing);
        QCOMPARE(h.ending.ended, 1);
        for (const auto& name : Deleted) {
            const bool folder = name == "BM.txt" || name == "CV.txt";
            QVERIFY2(h.exists(name) == folder, name.c_str());
        }
        QVERIFY(std::filesystem::is_directory(h.path("BM.txt")));
        QCOMPARE(h.read("CV.txt/inside"), std::string("x"));
    }

    // On Unix, deleting a file needs write permission on its folder, not on the file, so taking it
    // from the folder blocks every deletion at once.
    void skipsEveryFileOfAReadOnlyFolder() {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        test::Harness h;
        fillFolder(h);
        auto before = h.snapshot();
        const QString folder = QString::fromStdString(h.session->workDir.string());
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        h.main().mnuExit->trigger();
        // Given back before the checks: a failing check returns at once and would leave the folder
        // locked against its removal.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QCOMPARE(h.ending.ended, 1);
        QVERIFY(h.snapshot() == before);
        QVERIFY(h.messages.shown.empty());
    }
};

QTEST_MAIN(ExitTest)
#include "exit_test.moc"
