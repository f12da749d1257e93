#pragma once
// main() for Qt Test executables: private XDG folders so no test touches the user's
// settings or data, then the usual Qt Test run.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {
// Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR (0700) into `root`.
void UsePrivateXdgFolders(const QString& root);
// Forgets what earlier main windows of the test stored when they closed (the settings store
// and the undo history file), so that the next window starts as on a first run.
void ForgetStoredState();
// The folder of the built programs (build/bin).
QString BinDir();
// The source tree.
QString SourceDir();
} // namespace testsupport

#define TINTORA_TEST_MAIN(TestClass) TINTORA_TEST_MAIN_APP(TestClass, QApplication)

// As TINTORA_TEST_MAIN with an application class of the program's own.
#define TINTORA_TEST_MAIN_APP(TestClass, AppClass)                                       \
    int main(int argc, char** argv)                                                      \
    {                                                                                    \
        QTemporaryDir xdgRoot;                                                           \
        testsupport::UsePrivateXdgFolders(xdgRoot.path());                               \
        AppClass app(argc, argv);                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                         \
        TestClass tc;                                                                    \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
