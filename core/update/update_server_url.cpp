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
ShownText printable(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return ShownText("qv::UpdateServerUrl", QT_TRANSLATE_NOOP("qv::UpdateServerUrl", "(not a URL)"));
    return ShownText::verbatim(url.toDisplayString(QUrl::RemovePassword));
}

} // namespace

Result<QUrl> resolveUpdateServerBaseUrl(const std::optional<QString> &commandLineValue, const QString &builtIn)
{
    QString text;
    ShownText source;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (commandLineValue) {
        text = *commandLineValue;
        source = ShownText::verbatim(QStringLiteral("--update-server"));
    } else if (environment.contains(kEnvironmentVariable)) {
        text = environment.value(kEnvironmentVariable);
        source = ShownText::verbatim(kEnvironmentVariable);
    } else if (!builtIn.isEmpty()) {
        text = builtIn;
        //: Where the update server's URL came from, as in "Update server URL from the built-in default must be …"
        source = ShownText("qv::UpdateServerUrl", QT_TRANSLATE_NOOP("qv::UpdateServerUrl", "the built-in default"));
    } else {
        return QUrl();
    }

    const QUrl url(text, QUrl::StrictMode);
    if (!isUsableBaseUrl(url)) {
        //: %1 is where the URL came from (an option, a variable, the built-in default), %2 the URL
        const ShownText why =
            ShownText("qv::UpdateServerUrl",
                      QT_TRANSLATE_NOOP("qv::UpdateServerUrl",
                                        "Update server URL from %1 must be an https URL ending in \"/\", without a "
                                        "user name or password: %2"))
                .arg(source)
                .arg(printable(text));
        return Failure{Failure::Kind::updateServerUrl, why, why.english()};
    }
    return url;
}

QString builtInUpdateServerBaseUrl()
{
    return QStringLiteral(QV_BUILT_IN_UPDATE_SERVER_URL);
}

} // namespace qv
