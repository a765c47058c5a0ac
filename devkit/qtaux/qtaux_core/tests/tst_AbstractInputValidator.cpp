/*
 * Checks the length rule of AbstractInputValidator, its translated messages and the text form of
 * its result. The length cases are rows of a table fed to one test function, and the other tests
 * stand alone. The language set through Tr is shared by all tests, so it is put back to English
 * before each one and once more at the end.
 */
#include "OcTest.h"
#include <QTest>

#include "qtaux_core/input_validators/AbstractInputValidator.h"
#include "qtaux_core/internationalization/Tr.h"

class TestAbstractInputValidator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and data row; translatedMessages leaves another
    // language behind.
    void init() { Tr::setLanguage(Tr::English); }
    void cleanupTestCase() { Tr::setLanguage(Tr::English); }

    void lengthCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << false << "Must be at least 1 characters";
        // QString() is a null string, not merely an empty one, and lengthCheck tells the two
        // apart.
        QTest::newRow("shortest") << "a" << true << QString();
        QTest::newRow("longest") << QString(20, 'x') << true << QString();
        QTest::newRow("too long") << QString(21, 'x') << false << "Must be max 20 characters long";
        // Length is counted in UTF-16 units: 19 letters plus a character that takes two units make
        // 21, one over the limit.
        QTest::newRow("surrogate pair counts two") << QString(19, 'x') + QString::fromUtf8("\xF0\x9F\x98\x80")
                                                   << false << "Must be max 20 characters long";
    }

    void lengthCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        const AbstractInputValidator validator(1, 20);
        const InputValidationResult result = validator.validate(text);
        QCOMPARE(result.isValid(), valid);
        // The text must come back unchanged even when it is rejected.
        QCOMPARE(result.autoreplaceText(), text);
        QCOMPARE(result.message(), message);
        // QCOMPARE treats null and empty strings as equal, so null is compared separately.
        QCOMPARE(result.message().isNull(), message.isNull());
        QCOMPARE(result.color(), QString("#ff0000"));
    }

    void translatedMessages()
    {
        const AbstractInputValidator validator(1, 32);
        QCOMPARE(validator.hint(), QString("Field must be between 1 and 32 characters long"));
        // The validator was created under English, so its texts must be looked up at each call and
        // not stored at construction.
        Tr::setLanguage(Tr::German);
        QCOMPARE(validator.validate("").message(), QString("Muss mindestens 1 Zeichen enthalten"));
        QCOMPARE(validator.hint(), QString("Das Feld muss zwischen 1 und 32 Zeichen lang sein"));
        Tr::setLanguage(Tr::Romanian);
        QCOMPARE(validator.hint(), QString::fromUtf8("Câmpul trebuie să aibă între 1 și 32 de caractere"));
        Tr::setLanguage(Tr::Chinese);
        QCOMPARE(validator.validate(QString(33, 'x')).message(), QString::fromUtf8("最多包含32个字符"));
        Tr::setLanguage(Tr::Vietnamese);
        // Vietnamese is expected to give the English texts here.
        QCOMPARE(validator.validate("").message(), QString("Must be at least 1 characters"));
        QCOMPARE(validator.hint(), QString("Field must be between 1 and 32 characters long"));
    }

    void bounds()
    {
        QObject parent;
        // The parent on the stack deletes the validator, so there is no delete.
        auto* validator = new AbstractInputValidator(0, 0, &parent);
        QCOMPARE(validator->minLength(), 0);
        QCOMPARE(validator->maxLength(), 0);
        QCOMPARE(validator->parent(), &parent);
        QVERIFY(validator->validate("").isValid());
    }

    void description()
    {
        // A default result is invalid; only the start of its text is checked, the other fields are
        // left open.
        QVERIFY(InputValidationResult().toString().startsWith("InputValidationResult[m_isValid=false, "));
        QCOMPARE(InputValidationResult(true, "a", "", "#ff0000").toString(),
                 QString("InputValidationResult[m_isValid=true, m_autoreplaceText=a, m_message=, m_color=#ff0000]"));
    }
};

OC_TEST_GUILESS_MAIN(TestAbstractInputValidator)
#include "tst_AbstractInputValidator.moc"
