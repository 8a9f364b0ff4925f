/*
 * Builds a 16 MiB FAT or exFAT image in a temporary folder, formats it, mounts it through a FUSE
 * program for tests to work on, and takes it down again on destruction. The constructor runs
 * mount(), which checks root, /dev/fuse and each needed program, writes and formats the image,
 * then calls attach(). detach() undoes attach() and is shared by the destructor and remount(). The
 * loop device attach() claims for exFAT is kept in loopDevice, which decides how detach() unmounts
 * and whether it frees a device. Each failure leaves a sentence in reason and returns false.
 */
#include "tests/support/fusedrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace testsupport {

namespace {

// The programs live in the administrator's folders, which a user's PATH may leave out.
QString programPath(const QString& name)
{
    // A program found on PATH wins; only otherwise are the two administrator folders searched, and
    // an empty string means neither has it.
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

#ifdef Q_OS_LINUX
// Whether something is mounted on the folder: it lies on another device than its parent.
bool isMountPoint(const QString& path)
{
    // If either stat fails the answer is false, so a missing folder is never taken as mounted.
    struct stat folder;
    struct stat parent;
    return ::stat(QFile::encodeName(path).constData(), &folder) == 0
        && ::stat(QFile::encodeName(path + QStringLiteral("/..")).constData(), &parent) == 0
        && folder.st_dev != parent.st_dev;
}
#endif

} // namespace

FuseDrive::FuseDrive(Kind kind)
{
    // A failed mount leaves mounted false and the reason in skipReason(); the object still lives,
    // and its destructor still cleans up.
    mounted = mount(kind);
}

FuseDrive::~FuseDrive()
{
    detach();
}

void FuseDrive::detach()
{
    if (mounted) {
        // fusermount unmounts what a FUSE program mounted on a file; umount what it mounted
        // on a device.
        if (loopDevice.isEmpty())
            run(programPath(QStringLiteral("fusermount")), {QStringLiteral("-u"), mountPoint});
        else
            run(programPath(QStringLiteral("umount")), {mountPoint});
        // Cleared at once so a second detach() does not unmount again.
        mounted = false;
    }
    // Freed whether or not the mount succeeded, since attach() may claim a device and then fail to
    // mount on it.
    if (!loopDevice.isEmpty())
        run(programPath(QStringLiteral("losetup")), {QStringLiteral("-d"), loopDevice});
    loopDevice.clear();
}

bool FuseDrive::remount()
{
    // detach() clears loopDevice, so for exFAT attach() runs losetup again and records whatever
    // device it then gets.
    detach();
    mounted = attach();
    return mounted;
}

bool FuseDrive::mount(Kind driveKind)
{
    kind = driveKind;
#ifdef Q_OS_LINUX
    // Checked first so a run without root gets a reason naming it, not a failure from a program
    // further on.
    if (::geteuid() != 0) {
        reason = QStringLiteral("mounting a FUSE drive here needs root");
        return false;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        reason = QStringLiteral("no usable /dev/fuse on this machine");
        return false;
    }
    const bool fat = kind == Kind::Fat;
    const QStringList programs = fat
        ? QStringList {QStringLiteral("mkfs.vfat"), QStringLiteral("fusefat"), QStringLiteral("fusermount")}
        : QStringList {QStringLiteral("mkfs.exfat"),
                       QStringLiteral("mount.exfat-fuse"),
                       QStringLiteral("losetup"),
                       QStringLiteral("umount")};
    // Each program is looked up before anything is written, so a missing one is reported by name.
    for (const QString& program : programs) {
        if (programPath(program).isEmpty()) {
            reason = QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(program);
            return false;
        }
    }
    if (!dir.isValid()) {
        reason = QStringLiteral("no temporary folder");
        return false;
    }

    image = dir.filePath(QStringLiteral("drive.img"));
    mountPoint = dir.filePath(QStringLiteral("drive"));
    QFile imageFile(image);
    // resize() grows the empty file to 16 * 1024 * 1024 = 16,777,216 bytes, which mkfs then
    // formats in place; a mount-point folder that already exists also makes mkdir fail.
    if (!QDir().mkdir(mountPoint) || !imageFile.open(QIODevice::WriteOnly) || !imageFile.resize(16 * 1024 * 1024)) {
        reason = QStringLiteral("cannot make the drive's image");
        return false;
    }
    imageFile.close();
    if (!run(programPath(fat ? QStringLiteral("mkfs.vfat") : QStringLiteral("mkfs.exfat")), {image})) {
        reason = QStringLiteral("the drive's image could not be formatted");
        return false;
    }

    return attach();
#else
    Q_UNUSED(driveKind);
    reason = QStringLiteral("FUSE drives are mounted on Linux only");
    return false;
#endif
}

bool FuseDrive::attach()
{
#ifdef Q_OS_LINUX
    // fusefat mounts the image file itself; loopDevice stays empty, which later tells detach() to
    // use fusermount.
    if (kind == Kind::Fat) {
        if (!run(programPath(QStringLiteral("fusefat")),
                 {QStringLiteral("-o"), QStringLiteral("rw+"), image, mountPoint})) {
            reason = QStringLiteral("fusefat could not mount the drive");
            return false;
        }
    } else {
        // As root, exfat-fuse mounts a device only: the image is given one.
        QString device;
        if (!run(programPath(QStringLiteral("losetup")),
                 {QStringLiteral("-f"), QStringLiteral("--show"), image},
                 &device)) {
            reason = QStringLiteral("no loop device for the exFAT image");
            return false;
        }
        // losetup --show prints the chosen device followed by a newline; trimmed() strips it
        // before the path goes to the mount program and later to losetup -d.
        loopDevice = device.trimmed();
        if (!run(programPath(QStringLiteral("mount.exfat-fuse")), {loopDevice, mountPoint})) {
            reason = QStringLiteral("exfat-fuse could not mount the drive");
            return false;
        }
    }
    // A zero exit from the mount program is not taken as proof: the folder must also lie on
    // another device than its parent.
    if (!isMountPoint(mountPoint)) {
        reason = QStringLiteral("the drive did not appear at its mount point");
        return false;
    }
    return true;
#else
    return false;
#endif
}

bool FuseDrive::run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    // Standard error is kept apart so output holds only standard output, such as the device name
    // losetup prints.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // Waits up to 30 seconds; a program that runs longer, or one that never starts, is killed or
    // abandoned, counts as failed and has its output left unread.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Success needs both a normal exit and exit code 0; a crash or a nonzero code gives false.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace testsupport
