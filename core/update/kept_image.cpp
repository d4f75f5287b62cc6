/*
 * Stores one firmware image and a small JSON record about it in the cache folder, and hands the
 * image back only if the two agree. The record decides whether an image counts as kept: it is
 * removed before the image is replaced and written after it, and it goes first when both are
 * discarded. Loading runs the other way, from the record to the image, then through size, hash and
 * chip. The methods share no memory, only these two files, so an image kept in one run of the
 * program can be loaded in a later one.
 */
#include "core/update/kept_image.h"

#include "core/files/read_up_to.h"
#include "core/update/decimal_text.h"
#include "core/update/firmware_file.h"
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

// The same words serve as the text for the user and, in English, as the cause for the log.
Failure keptImageFailure(const ShownText &why)
{
    return Failure{Failure::Kind::firmwareFile, why, why.english()};
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// QSaveFile writes to a temporary file and puts it in place of the target in commit(); a return
// before that leaves the previous file as it was.
Result<void> saveAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return keptImageFailure(ShownText::verbatim(file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return keptImageFailure(ShownText::verbatim(file.errorString()));
    }
    if (!file.commit())
        return keptImageFailure(ShownText::verbatim(file.errorString()));
    return {};
}

struct Record {
    QString model;
    double version = 0;
    QString sha256;
    qsizetype size = 0;
};

Result<Record> readRecord()
{
    const QString path = KeptImage::folder() + u'/' + kRecordFile;
    if (!QFile::exists(path))
        return keptImageFailure(ShownText("qv::KeptImage", QT_TRANSLATE_NOOP("qv::KeptImage", "no image is kept")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keptImageFailure(ShownText::verbatim(path + QStringLiteral(": ") + file.errorString()));
    if (file.size() > kMaximumRecordSize)
        return keptImageFailure(
            ShownText("qv::KeptImage", QT_TRANSLATE_NOOP("qv::KeptImage", "%1: larger than %2 bytes"))
                .arg(path)
                .arg(kMaximumRecordSize));
    // Text that is not a JSON object yields an empty one here, so it needs no check of its own:
    // its missing fields fail the test below.
    const QJsonObject object = QJsonDocument::fromJson(readUpTo(file, kMaximumRecordSize)).object();
    const QString version = object.value(QStringLiteral("version")).toString();
    const QString sha256 = object.value(QStringLiteral("sha256")).toString();
    const double size = object.value(QStringLiteral("size")).toDouble(-1);
    // A SHA-256 is 32 bytes, hence 64 hex digits. A missing or non-numeric size has become -1 and
    // is refused, and the negated range would refuse NaN as well. The model is not checked and may
    // be empty.
    if (version.isEmpty() || sha256.size() != 64 || !(size >= 0 && size <= kMaximumFirmwareSize))
        return keptImageFailure(
            ShownText("qv::KeptImage", QT_TRANSLATE_NOOP("qv::KeptImage", "the kept image's record is malformed")));
    return Record{object.value(QStringLiteral("model")).toString(), readVersionText(version), sha256, qsizetype(size)};
}

} // namespace

QString KeptImage::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/QV_Editor/firmware");
}

Result<void> KeptImage::keep(const QByteArray &image, const QString &model, double version)
{
    const QString directory = folder();
    if (!QDir().mkpath(directory))
        return keptImageFailure(
            ShownText("qv::KeptImage", QT_TRANSLATE_NOOP("qv::KeptImage", "cannot make %1")).arg(directory));
    // Only this user may put an image here that is written to the controller later.
    QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The record goes last: until it names the new image's hash, the image does not check out.
    QFile::remove(directory + u'/' + kRecordFile);
    if (Result<void> saved = saveAtomically(directory + u'/' + kImageFile, image); !saved)
        return saved;
    // The version is stored as text, 2 as "2.0", and must stay so: readRecord() calls toString(),
    // which gives an empty string for a JSON number and would make the record malformed.
    const QJsonObject record{{QStringLiteral("model"), model},
                             {QStringLiteral("version"), shortestDecimalText(version)},
                             {QStringLiteral("size"), double(image.size())},
                             {QStringLiteral("sha256"), sha256Of(image)}};
    return saveAtomically(directory + u'/' + kRecordFile, QJsonDocument(record).toJson(QJsonDocument::Compact));
}

Result<KeptImage> KeptImage::load()
{
    const Result<Record> record = readRecord();
    if (!record)
        return record.failure();
    Result<QByteArray> image = readFirmwareFile(folder() + u'/' + kImageFile);
    if (!image)
        return keptImageFailure(ShownText::verbatim(image.failure().cause));
    // The cheap comparison comes first; the hash is computed only when the sizes agree.
    if (image->size() != record->size || sha256Of(*image) != record->sha256)
        return keptImageFailure(ShownText(
            "qv::KeptImage", QT_TRANSLATE_NOOP("qv::KeptImage", "the kept image does not match its SHA-256")));
    // The hash shows only that the bytes are the ones that were kept. keep() does not look at the
    // chip, so it is tested here.
    if (!Flasher::matchesChip(*image))
        return keptImageFailure(
            ShownText("qv::KeptImage", QT_TRANSLATE_NOOP("qv::KeptImage", "the kept image is not for the ESP32-S3")));
    return KeptImage{std::move(image).value(), record->model, record->version};
}

// Without a readable record, or with another model or version, nothing is removed. Both versions
// have gone through readVersionText(), so the exact comparison sets like against like.
bool KeptImage::discardIfRunning(const QString &model, const QString &deviceVersion)
{
    const Result<Record> record = readRecord();
    if (!record || record->model != model || record->version != readVersionText(deviceVersion))
        return false;
    discard();
    return true;
}

void KeptImage::discard()
{
    // The record goes first: if only this removal happens, the image left behind has no record and
    // load() does not offer it.
    QFile::remove(folder() + u'/' + kRecordFile);
    QFile::remove(folder() + u'/' + kImageFile);
}

} // namespace qv
