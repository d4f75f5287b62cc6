// File names made from outside text: hostile names from a controller or a
// user become one harmless name that the file system takes, with each kind
// of name keeping its own characters.

#include "core/files/safe_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using qv::FileNameCharacters;

class SafeFileNameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hostileNames_data();
    void hostileNames();
};

void SafeFileNameTest::hostileNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<FileNameCharacters>("kept");
    QTest::addColumn<qsizetype>("longestBytes");
    QTest::addColumn<QString>("expected");

    const auto printable = FileNameCharacters::printable;
    const auto letters = FileNameCharacters::lettersAndDigits;
    const auto ascii = FileNameCharacters::plainAscii;
    // A line feed and an escape character side by side give one hyphen, and the tab and control
    // character at the end give nothing, since hyphens at the edges go: hence Stage-[31mLeft where
    // brackets may stay.
    const QString escapes = QStringLiteral("Stage\n\x1b[31mLeft\t\x01");
    const QString reserved = QStringLiteral("a_b:c*d?e<f>g|h\"i");
    const QString anyScript = QStringLiteral("Bühne 舞台");
    const QString wide = QString(100, QChar(0x9375)); // three bytes each in UTF-8
    // 39 bytes of x and a character of four bytes in UTF-8, two units in UTF-16. With a limit of
    // 40, a cut by units would keep 39 x and half the pair; the whole character has to go, which
    // leaves 39.
    const QString surrogatePair = QString(39, u'x') + QStringLiteral("\U0001D49C");

    QTest::newRow("plain, printable") << "QV Studio" << printable << qsizetype(80) << "QV Studio";
    QTest::newRow("plain, letters") << "QV Studio" << letters << qsizetype(40) << "QV-Studio";
    QTest::newRow("plain, ascii") << "QV Studio" << ascii << qsizetype(24) << "qv-studio";
    // These names must come out alike for all three kinds. The first entry spells out std::pair
    // because the element type is deduced from it; the bare braces after it have none of their
    // own.
    for (const auto &[name, kept] : {std::pair{"printable", printable}, {"letters", letters}, {"ascii", ascii}}) {
        const QString row = QStringLiteral(", ") + QLatin1String(name);
        QTest::newRow(qPrintable("climbing out" + row)) << "../../etc/passwd" << kept << qsizetype(40) << "etc-passwd";
        QTest::newRow(qPrintable("back slashes" + row)) << "..\\..\\x" << kept << qsizetype(40) << "x";
        QTest::newRow(qPrintable("dot dot" + row)) << ".." << kept << qsizetype(40) << "fallback";
        QTest::newRow(qPrintable("hidden" + row)) << ".hidden" << kept << qsizetype(40) << "hidden";
        QTest::newRow(qPrintable("edges only" + row)) << " - . - " << kept << qsizetype(40) << "fallback";
        QTest::newRow(qPrintable("empty" + row)) << "" << kept << qsizetype(40) << "fallback";
        // The length of 3 is passed because fromUtf16 would otherwise stop at the zero and test a
        // plain "a".
        QTest::newRow(qPrintable("a zero byte" + row))
            << QString::fromUtf16(u"a\0b", 3) << kept << qsizetype(40) << "a-b";
    }
    QTest::newRow("terminal escapes, printable") << escapes << printable << qsizetype(80) << "Stage-[31mLeft";
    QTest::newRow("terminal escapes, letters") << escapes << letters << qsizetype(40) << "Stage-31mLeft";
    QTest::newRow("terminal escapes, ascii") << escapes << ascii << qsizetype(24) << "stage-31mleft";
    QTest::newRow("reserved, printable") << reserved << printable << qsizetype(80) << "a_b-c-d-e-f-g-h-i";
    QTest::newRow("reserved, letters") << reserved << letters << qsizetype(40) << "a-b-c-d-e-f-g-h-i";
    QTest::newRow("any script, printable") << anyScript << printable << qsizetype(80) << anyScript;
    QTest::newRow("any script, letters") << anyScript << letters << qsizetype(40) << QStringLiteral("Bühne-舞台");
    // ü counts as u and a separate mark above it, and the mark turns into the hyphen; the two
    // characters at the end become hyphens and are trimmed off.
    QTest::newRow("any script, ascii") << anyScript << ascii << qsizetype(24) << "bu-hne";
    QTest::newRow("runs of dots") << "v1...2" << letters << qsizetype(40) << "v1.2";
    // The length counts bytes as the file system does, and never cuts a character in half.
    QTest::newRow("long") << QString(300, u'x') << letters << qsizetype(40) << QString(40, u'x');
    // 80 bytes hold 26 characters of three bytes, 78 in all; a 27th would need 81.
    QTest::newRow("wide characters") << wide << printable << qsizetype(80) << wide.left(26);
    QTest::newRow("a cut surrogate pair") << surrogatePair << letters << qsizetype(40) << QString(39, u'x');
    QTest::newRow("nothing ascii") << wide << ascii << qsizetype(24) << "fallback";
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + u'x' << letters << qsizetype(40) << "x";
}

void SafeFileNameTest::hostileNames()
{
    QFETCH(QString, text);
    QFETCH(FileNameCharacters, kept);
    QFETCH(qsizetype, longestBytes);
    QFETCH(QString, expected);

    const QString part = qv::safeFileNamePart(text, kept, longestBytes, QStringLiteral("fallback"));

    QCOMPARE(part, expected);
    QVERIFY(part.toUtf8().size() <= longestBytes);
    // One file right in the folder, whatever the text held.
    static QTemporaryDir folder;
    // The folder is static, so the rows share one; each row removes its file at the end and the
    // next one starts from an empty folder.
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(part + QStringLiteral(" 2026-12-18.json"));
    // A separator left in the part would give the path another parent folder. Opening the file
    // then shows that the file system takes the name.
    QCOMPARE(QFileInfo(path).absolutePath(), folder.path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.remove();
}

QTEST_GUILESS_MAIN(SafeFileNameTest)
#include "tst_safe_file_name.moc"
