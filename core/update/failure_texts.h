#pragma once

#include <QString>

// The words in which the firmware update's failures are shown to the user,
// by the update dialog and by qvctl alike. Each part of the
// update puts the text of its own failure into the Failure it reports.
namespace qv::failureText {

inline const QString serverUnreachable =
    QStringLiteral("Could not reach the update server.\nCheck your internet connection and try again.");
inline const QString noDevice = QStringLiteral("Device is no longer connected.");
inline const QString downloadFailed =
    QStringLiteral("Error downloading firmware.\nCheck your internet connection and try again.");
inline const QString wrongChip =
    QStringLiteral("The downloaded firmware is not for this device.\nPlease contact support.");
inline const QString backupFailed = QStringLiteral(
    "Could not save a backup of your device's settings, so the update did not start.\nThe update log says why.");
inline const QString noBootPort =
    QStringLiteral("Could not switch the device to update mode.\nUnplug it, plug it back in and try again.");
inline const QString flashFailed =
    QStringLiteral("Could not connect to the device.\nPlease make sure you follow the steps correctly and try again.");
inline const QString esptoolMissing = QStringLiteral("esptool was not found: see \"esptool\" in the README.");
inline const QString esptoolDoesNotRun = QStringLiteral("esptool does not run: see \"esptool\" in the README.");
// Ends every failure after the device left its application that does not
// already tell the user to plug it in again.
inline const QString replugHint = QStringLiteral("To bring the device back, unplug it and plug it in again.");

} // namespace qv::failureText
