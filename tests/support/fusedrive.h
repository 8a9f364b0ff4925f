#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A small FAT or exFAT drive: an image file in a temporary folder, made with mkfs and mounted
// through FUSE (fusefat, exfat-fuse), as such drives are when a user's system mounts them
// without the kernel's own drivers. Unmounted and removed when this goes. Mounting needs
// root, /dev/fuse and the programs; where one is missing, skipReason() says which, for QSKIP.
class FuseDrive final
{
public:
    enum class Kind {
        Fat,
        ExFat,
    };

    explicit FuseDrive(Kind kind);
    ~FuseDrive();
    FuseDrive(const FuseDrive&) = delete;
    FuseDrive& operator=(const FuseDrive&) = delete;

    bool isMounted() const { return mounted; }
    // Unmounts the drive and mounts it again, as a drive taken out and put back is: the drive
    // numbers its files anew. False when it could not be mounted again.
    bool remount();
    QString skipReason() const { return reason; }
    // The drive's root folder.
    QString path() const { return mountPoint; }

private:
    bool mount(Kind kind);
    bool attach();
    void detach();
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir dir;
    QString mountPoint;
    QString image;
    Kind kind = Kind::Fat;
    QString loopDevice;
    QString reason;
    bool mounted = false;
};

} // namespace testsupport
