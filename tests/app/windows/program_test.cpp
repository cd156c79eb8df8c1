// The real program, started as a user starts it: its working folder in the user's data
// folder, one instance per user.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A new project starts with these files present and empty; the test waits for them to appear.
const char* const NewProjectFiles[] = {"Joint.txt", "Member.txt", "Point.txt",  "UDL.txt",
                                       "BM.txt",    "CV.txt",     "BeamDim.txt"};

// Resolved from the test's own folder, so it does not matter which folder the tests are run from.
QString programPath() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../corvane");
}

bool allExist(const QDir& folder) {
    for (const char* name : NewProjectFiles)
        if (!folder.exists(name))
            return false;
    return true;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithItsWorkingFilesInTheUsersDataFolder() {
        if (!QFileInfo::exists(programPath()))
            QSKIP("the program is not built");
        QTemporaryDir home;
        QTemporaryDir runtime;
        // The XDG rules want the runtime folder open to its owner only.
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        // When set, XDG_DATA_HOME wins over HOME/.local/share, and the program would write into
        // the real user's data folder.
        env.remove("XDG_DATA_HOME");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        const QDir work(home.filePath(".local/share/Corvane"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(programPath(), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(allExist(work), 10000);
        for (const char* name : NewProjectFiles)
            QCOMPARE(QFileInfo(work.filePath(name)).size(), 0);
        // A program that writes its files and then stops would pass the wait above, so it must
        // still be running a second later.
        QTest::qWait(1000);
        QCOMPARE(first.state(), QProcess::Running);

        // A second start stops at its message and leaves the files alone.
        QFile joint(work.filePath("Joint.txt"));
        QVERIFY(joint.open(QIODevice::WriteOnly));
        joint.write("1,Fixed,\"None\"\r\n");
        joint.close();
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(programPath(), {});
        QVERIFY(second.waitForStarted());
        QTest::qWait(1500);
        // The row written above is 16 bytes: 14 characters and the line end. A second start that
        // set up a new project would have left 0.
        QCOMPARE(QFileInfo(work.filePath("Joint.txt")).size(), 16);
        second.kill();
        second.waitForFinished();
        first.kill();
        first.waitForFinished();
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
