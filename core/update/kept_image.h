#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qv {

// The last firmware image downloaded whole that passed the chip check, kept
// with its model and version in the cache folder, so that a controller whose
// write was cut off can be given it again without the update server. It
// stays until the controller has come back running that version.
//
// The image is code that will be written to the controller later: it is
// stored under a name of our own, beside its size and SHA-256, each file
// replaced atomically; a kept image whose bytes no longer match, or that is
// not for the chip, is not offered.
struct KeptImage {
    QByteArray image;
    QString model;
    double version = 0;

    // A whole image is never larger than the flash it is written to.
    static constexpr qsizetype kMaximumSize = 16 * 1024 * 1024;

    // "<cache>/QV_Editor/firmware", in the XDG cache location.
    static QString folder();

    // Keeps `image` in place of any kept before; false, with `why`, when it
    // could not. Blocks on the disk: run it on a worker.
    static bool keep(const QByteArray &image, const QString &model, double version, QString *why);
    // The kept image when there is one whose size, SHA-256 and chip all
    // check out; none otherwise, with `why` (if given) saying what failed.
    static std::optional<KeptImage> load(QString *why = nullptr);
    // Forgets the kept image once the controller runs its version.
    // Whether it was forgotten.
    static bool discardIfRunning(const QString &model, const QString &deviceVersion);
    static void discard();
};

} // namespace qv
