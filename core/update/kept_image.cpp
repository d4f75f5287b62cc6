#include "core/update/kept_image.h"

#include "core/read_up_to.h"
#include "core/update/decimal_text.h"
#include "core/update/flasher.h"
#include "core/update/version_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace qv {

namespace {

const QString kImageFile = QStringLiteral("kept-firmware.bin");
const QString kRecordFile = QStringLiteral("kept-firmware.json");
// The record is small; anything larger is not ours.
constexpr qint64 kMaximumRecordSize = 64 * 1024;

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

std::optional<QString> saveAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QByteArray> readAtMost(const QString &path, qint64 limit, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > limit) {
        *why = QStringLiteral("%1: larger than %2 bytes").arg(path).arg(limit);
        return std::nullopt;
    }
    // The record is read at every connection; the image's limit is 16 MiB.
    return readUpTo(file, limit);
}

struct Record {
    QString model;
    double version = 0;
    QString sha256;
    qsizetype size = 0;
};

std::optional<Record> readRecord(QString *why)
{
    const QString path = KeptImage::folder() + u'/' + kRecordFile;
    if (!QFile::exists(path)) {
        *why = QStringLiteral("no image is kept");
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readAtMost(path, kMaximumRecordSize, why);
    if (!bytes)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
    const QString version = object.value(QStringLiteral("version")).toString();
    const QString sha256 = object.value(QStringLiteral("sha256")).toString();
    const double size = object.value(QStringLiteral("size")).toDouble(-1);
    if (version.isEmpty() || sha256.size() != 64 || !(size >= 0 && size <= KeptImage::kMaximumSize)) {
        *why = QStringLiteral("the kept image's record is malformed");
        return std::nullopt;
    }
    return Record{object.value(QStringLiteral("model")).toString(), readVersionText(version), sha256, qsizetype(size)};
}

} // namespace

QString KeptImage::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/QV_Editor/firmware");
}

bool KeptImage::keep(const QByteArray &image, const QString &model, double version, QString *why)
{
    const auto failed = [why](const QString &cause) {
        *why = cause;
        return false;
    };
    const QString directory = folder();
    if (!QDir().mkpath(directory))
        return failed(QStringLiteral("cannot make ") + directory);
    // Only this user may put an image here that is written to the controller later.
    QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The record goes last: until it names the new image's hash, the image does not check out.
    QFile::remove(directory + u'/' + kRecordFile);
    if (const std::optional<QString> error = saveAtomically(directory + u'/' + kImageFile, image))
        return failed(*error);
    const QJsonObject record{{QStringLiteral("model"), model},
                             {QStringLiteral("version"), shortestDecimalText(version)},
                             {QStringLiteral("size"), double(image.size())},
                             {QStringLiteral("sha256"), sha256Of(image)}};
    if (const std::optional<QString> error =
            saveAtomically(directory + u'/' + kRecordFile, QJsonDocument(record).toJson(QJsonDocument::Compact)))
        return failed(*error);
    return true;
}

std::optional<KeptImage> KeptImage::load(QString *why)
{
    QString reason;
    const std::optional<Record> record = readRecord(&reason);
    std::optional<QByteArray> image;
    if (record)
        image = readAtMost(folder() + u'/' + kImageFile, kMaximumSize, &reason);
    if (image && (image->size() != record->size || sha256Of(*image) != record->sha256))
        reason = QStringLiteral("the kept image does not match its SHA-256");
    else if (image && !Flasher::matchesChip(*image))
        reason = QStringLiteral("the kept image is not for the ESP32-S3");
    else if (image)
        return KeptImage{*image, record->model, record->version};
    if (why)
        *why = reason;
    return std::nullopt;
}

bool KeptImage::discardIfRunning(const QString &model, const QString &deviceVersion)
{
    QString why;
    const std::optional<Record> record = readRecord(&why);
    if (!record || record->model != model || record->version != readVersionText(deviceVersion))
        return false;
    discard();
    return true;
}

void KeptImage::discard()
{
    QFile::remove(folder() + u'/' + kRecordFile);
    QFile::remove(folder() + u'/' + kImageFile);
}

} // namespace qv
