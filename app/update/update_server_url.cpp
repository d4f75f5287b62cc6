/*
 * Scans the arguments for the option, then turns to the environment and last to the built-in
 * constant, and puts whichever text it found through one shared check. A source that is given but
 * unusable ends in an empty result; the next source is not tried.
 */
#include "app/update/update_server_url.h"

#include <QProcessEnvironment>

namespace qv {

namespace {

const QString kOption = QStringLiteral("--update-server");
const QString kEnvironmentVariable = QStringLiteral("QV_UPDATE_SERVER_URL");

bool isUsableBaseUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.path().endsWith(QLatin1Char('/')) && !url.hasQuery() && !url.hasFragment();
}

} // namespace

std::optional<QUrl> resolveUpdateServerBaseUrl(const QStringList &arguments, QString *error)
{
    QString text;
    QString source;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == kOption) {
            if (i + 1 >= arguments.size()) {
                if (error)
                    *error = kOption + QStringLiteral(" needs a URL");
                return std::nullopt;
            }
            text = arguments.at(i + 1);
            source = kOption;
            break;
        }
        // The "=" is part of the match, so a longer option name is not taken for this one. Nothing
        // after it leaves an empty text, which the check below refuses.
        if (argument.startsWith(kOption + QLatin1Char('='))) {
            text = argument.mid(kOption.size() + 1);
            source = kOption;
            break;
        }
    }
    // Tests the source, not the text: an option given with an empty value must not fall through.
    if (source.isEmpty()) {
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (environment.contains(kEnvironmentVariable)) {
            text = environment.value(kEnvironmentVariable);
            source = kEnvironmentVariable;
        } else {
            text = QString::fromLatin1(kDefaultUpdateServerBaseUrl);
            source = QStringLiteral("the built-in default");
        }
    }

    const QUrl url(text, QUrl::StrictMode);
    if (!isUsableBaseUrl(url)) {
        if (error)
            *error = QStringLiteral("update server URL from %1 must be an https URL ending in \"/\": %2").arg(source, text);
        return std::nullopt;
    }
    return url;
}

} // namespace qv
