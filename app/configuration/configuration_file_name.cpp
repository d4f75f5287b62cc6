#include "app/configuration/configuration_file_name.h"

namespace qv {

namespace {

// Long enough for any name a user gives; short of every file system's limit.
constexpr qsizetype kLongestName = 80;

} // namespace

QString configurationFileFilter()
{
    return QStringLiteral("QV configurations (*.json);;All files (*)");
}

QString suggestedConfigurationFileName(const QString &deviceName, QDate day)
{
    QString name = deviceName.left(kLongestName);
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    // A leading dot would hide the file.
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    name = name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("QV controller");
    return QStringLiteral("%1 %2.json").arg(name, day.toString(Qt::ISODate));
}

} // namespace qv
