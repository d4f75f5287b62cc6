#pragma once

#include "core/failure.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

namespace qv {

class UpdateLog;
class UpdateServerService;

// The firmware update's questions to the update server: the newest version
// for the connected model, and its image, downloaded, checked for the
// device's chip and kept for the way back after a write that stops. Each
// step goes to the update's log.
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    // Where an image to be written comes from: the user is told of a wrong
    // one in its own words.
    enum class ImageOrigin { download, file };

    // `log` outlives the check.
    UpdateCheck(const QUrl &updateServerBaseUrl, UpdateLog &log, QObject *parent = nullptr);

    // The server's newest version for `model`; a failure of kind
    // credentials or version.
    QCoro::Task<Result<double>> latestVersion(QString model);
    // The image of `version` for `model`, built for the device's chip, and
    // kept; a failure of kind download or chipCheck.
    QCoro::Task<Result<QByteArray>> download(QString model, double version);

    // Whether `image` is built for the device's chip; a failure of kind chipCheck.
    static Result<void> checkChip(const QByteArray &image, ImageOrigin origin);

private:
    QCoro::Task<> keep(QByteArray image, QString model, double version);

    UpdateServerService *m_service;
    UpdateLog &m_log;
};

} // namespace qv
