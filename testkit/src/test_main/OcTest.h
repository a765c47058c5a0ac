#pragma once

// Test entry points for component test programs that hold several Qt Test
// classes. Each tests/tst_X.cpp registers its class under its file's base name
// ("tst_X"); the program's shared main() runs the one named by its first
// argument, passing the remaining arguments to QTest::qExec.
//
// End a test file with one of:
//   OC_TEST_GUILESS_MAIN(TestX)  a QCoreApplication
//   OC_TEST_GUI_MAIN(TestX)      a QGuiApplication
//   OC_TEST_MAIN(TestX)          a QApplication where the test links Qt Widgets,
//                                else a QGuiApplication (as QTEST_MAIN does)
//   OC_TEST_CUSTOM_MAIN(function) a main of its own, int(int argc, char** argv),
//                                called with the test's name already removed

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <memory>

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

namespace oc_test {

using MainFunction = std::function<int(int argc, char** argv)>;

// Registers a test's main under the base name of sourceFile; returns true so
// that a file-scope registration can run before main().
bool registerTest(const char* sourceFile, MainFunction main);

// Runs a Qt Test object inside a freshly made application of type App.
// sourceFile is the test's own file, for QFINDTESTDATA.
template <typename App, typename TestObject>
int runTest(int argc, char** argv, const char* sourceFile)
{
    QTest::Internal::callInitMain<TestObject>();
    App app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
    QTest::setMainSourcePath(sourceFile);
    return QTest::qExec(&test, argc, argv);
}

} // namespace oc_test

#define OC_TEST_CONCAT2_(a, b) a##b
#define OC_TEST_CONCAT_(a, b) OC_TEST_CONCAT2_(a, b)
#define OC_TEST_REGISTER_(function)                                 \
    namespace {                                                     \
        const bool OC_TEST_CONCAT_(ocTestRegistered, __COUNTER__) = \
            oc_test::registerTest(__FILE__, function);              \
    }

#define OC_TEST_RUN_(App, TestObject) \
    OC_TEST_REGISTER_(([](int argc, char** argv) { return oc_test::runTest<App, TestObject>(argc, argv, __FILE__); }))

#define OC_TEST_GUILESS_MAIN(TestObject) OC_TEST_RUN_(QCoreApplication, TestObject)
#define OC_TEST_GUI_MAIN(TestObject) OC_TEST_RUN_(QGuiApplication, TestObject)

#if defined(QT_WIDGETS_LIB)
#define OC_TEST_MAIN(TestObject) OC_TEST_RUN_(QApplication, TestObject)
#else
#define OC_TEST_MAIN(TestObject) OC_TEST_GUI_MAIN(TestObject)
#endif

#define OC_TEST_CUSTOM_MAIN(function) OC_TEST_REGISTER_(function)
