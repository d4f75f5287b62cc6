#include "core/update/update_server_url.h"

#include "built_in_update_server.h"

#include <QProcessEnvironment>

namespace qv {

namespace {

const QString kEnvironmentVariable = QStringLiteral("QV_UPDATE_SERVER_URL");

// Credentials in the URL would be sent to the server and could end up in
// logs; the server hands out what the program needs by itself.
bool isUsableBaseUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty()
           && url.path().endsWith(QLatin1Char('/')) && !url.hasQuery() && !url.hasFragment();
}

// The refused text as it may be shown: never with a password in it.
QString printable(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return QStringLiteral("(not a URL)");
    return url.toDisplayString(QUrl::RemovePassword);
}

} // namespace

Result<QUrl> resolveUpdateServerBaseUrl(const std::optional<QString> &commandLineValue, const QString &builtIn)
{
    QString text;
    QString source;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (commandLineValue) {
        text = *commandLineValue;
        source = QStringLiteral("--update-server");
    } else if (environment.contains(kEnvironmentVariable)) {
        text = environment.value(kEnvironmentVariable);
        source = kEnvironmentVariable;
    } else if (!builtIn.isEmpty()) {
        text = builtIn;
        source = QStringLiteral("the built-in default");
    } else {
        return QUrl();
    }

    const QUrl url(text, QUrl::StrictMode);
    if (!isUsableBaseUrl(url)) {
        const QString why = QStringLiteral("Update server URL from %1 must be an https URL ending in \"/\", without a "
                                           "user name or password: %2")
                                .arg(source, printable(text));
        return Failure{Failure::Kind::updateServerUrl, why, why};
    }
    return url;
}

QString builtInUpdateServerBaseUrl()
{
    return QStringLiteral(QV_BUILT_IN_UPDATE_SERVER_URL);
}

} // namespace qv
