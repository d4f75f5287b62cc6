/*
 * Asks the update server for the newest version and for the image of one, each in a coroutine that
 * answers with a value or a Failure. latestVersion() loads the database credentials and then
 * queries the version; download() fetches an image, checks its chip and hands it to keep(), which
 * stores it on a worker thread. The object may be deleted during a wait, so each coroutine holds a
 * QPointer and looks at it before it touches a member again.
 */
#include "core/update/update_check.h"

#include "core/update/decimal_text.h"
#include "core/update/failure_texts.h"
#include "core/update/flasher.h"
#include "core/update/kept_image.h"
#include "core/update/update_log.h"
#include "core/update/update_server_service.h"
#include "core/update/version_text.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace qv {

namespace {

// The failure with what the check was doing before its cause, for the log.
Failure inContext(Failure failure, const QString &context)
{
    failure.cause = context + failure.cause;
    return failure;
}

// What a step answers once the update it belongs to is gone; no one reads it.
Failure dropped(Failure::Kind kind)
{
    return Failure{kind, ShownText(), QStringLiteral("the update was dropped meanwhile")};
}

} // namespace

UpdateCheck::UpdateCheck(const QUrl &updateServerBaseUrl, UpdateLog &log, QObject *parent)
    : QObject(parent)
    , m_service(new UpdateServerService(updateServerBaseUrl, this))
    , m_log(log)
{
}

// `model` is taken by value: a reference could dangle once the coroutine is suspended and the
// caller has moved on.
QCoro::Task<Result<double>> UpdateCheck::latestVersion(QString model)
{
    QPointer self(this);
    const QString label = QStringLiteral("version_") + model;
    const Result<void> credentials = co_await m_service->loadDbCredentials();
    if (!self)
        co_return dropped(Failure::Kind::credentials);
    if (!credentials)
        co_return inContext(credentials.failure(), QStringLiteral("update server: no database credentials: "));
    m_log.write(QStringLiteral("update server: database credentials received"));

    const Result<QString> latestText = co_await m_service->getLatestVersion(label);
    if (!self)
        co_return dropped(Failure::Kind::version);
    if (!latestText)
        co_return inContext(latestText.failure(),
                            QStringLiteral("update database: no version for \"%1\": ").arg(label));
    const double latest = readVersionText(latestText->trimmed());
    m_log.write(QStringLiteral("update database: \"%1\" is \"%2\" (read as %3)")
                    .arg(label, *latestText, shortestDecimalText(latest)));
    co_return latest;
}

QCoro::Task<Result<QByteArray>> UpdateCheck::download(QString model, double version)
{
    QPointer self(this);
    Result<QByteArray> downloaded = co_await m_service->getFirmware(model, version);
    if (!self)
        co_return dropped(Failure::Kind::download);
    if (!downloaded)
        co_return inContext(downloaded.failure(), QStringLiteral("download: no image: "));
    m_log.write(QStringLiteral("download: %1 bytes").arg(downloaded->size()));
    // Checked before keep(), so that an image for another chip is not stored for a later write.
    if (const Result<void> chip = checkChip(*downloaded, ImageOrigin::download); !chip)
        co_return chip.failure();
    // A failure to keep the image is only logged in keep(): the download still counts.
    co_await keep(*downloaded, model, version);
    if (!self)
        co_return dropped(Failure::Kind::download);
    co_return std::move(downloaded);
}

// Static, since an image from a file is checked with it too, without the server; only the user's
// text depends on `origin`.
Result<void> UpdateCheck::checkChip(const QByteArray &image, ImageOrigin origin)
{
    if (Flasher::matchesChip(image))
        return {};
    return Failure{Failure::Kind::chipCheck,
                   origin == ImageOrigin::download ? failureText::wrongChip : failureText::wrongChipFile,
                   QStringLiteral("image header: not for the ESP32-S3")};
}

QCoro::Task<> UpdateCheck::keep(QByteArray image, QString model, double version)
{
    // The worker gets copies of the arguments and no pointer to this object, so it can finish
    // after the object is gone; only the log entry is then left out.
    QPointer self(this);
    // A multi-megabyte file flushed to disk would stall the window.
    QFuture<Result<void>> kept = QtConcurrent::run(&KeptImage::keep, image, model, version);
    const Result<void> outcome = co_await kept;
    if (!self)
        co_return;
    if (!outcome)
        m_log.write(QStringLiteral("could not keep the image: ") + outcome.failure().cause);
    else
        m_log.write(QStringLiteral("image kept in ") + KeptImage::folder());
}

} // namespace qv
