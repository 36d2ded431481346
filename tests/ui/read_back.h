// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file a window test wrote, read back by a Python reader of the tests (a script beside the one
// the test's build names MIRETAN_READER: read_pdf.py for the PDFs, the workbook readers of
// tests/export). On Linux the test starts it; under wine, where a Windows program cannot start a
// Linux one and see its output, the reader host that runs the test does
// (tests/windows/workbook_reader_host.py, the same protocol as the export tests').

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUuid>

namespace miretan::testing {

// What the reader `script` (a file name beside MIRETAN_READER) printed for `path` and
// `arguments` on its standard output; a line saying why when it could not run.
inline QString ReadBack(const QString& script, const QString& path,
                        const QStringList& arguments = {}) {
#ifdef Q_OS_WIN
    // The host answers "N.request" (the reader's name, the file's path, the arguments, a line
    // each) with "N.response": the reader's exit status on the first line, its output after it.
    const QString spool = qEnvironmentVariable("MIRETAN_WORKBOOK_SPOOL");
    if (spool.isEmpty())
        return QStringLiteral(
            "no reader: run the test through tests/windows/workbook_reader_host.py");
    const QString name = QString::number(QCoreApplication::applicationPid()) + u'-' +
                         QUuid::createUuid().toString(QUuid::Id128);
    const QDir folder(spool);
    {
        QFile request(folder.filePath(name + QStringLiteral(".partial")));
        if (!request.open(QIODevice::WriteOnly)) return QStringLiteral("no request written");
        const QStringList lines = QStringList{script, QDir::toNativeSeparators(path)} + arguments;
        request.write(lines.join(u'\n').toUtf8());
    }
    QFile::rename(folder.filePath(name + QStringLiteral(".partial")),
                  folder.filePath(name + QStringLiteral(".request")));
    QFile response(folder.filePath(name + QStringLiteral(".response")));
    const QDeadlineTimer deadline(120000);
    while (!response.exists()) {
        if (deadline.hasExpired()) return QStringLiteral("no answer from the reader host");
        QThread::msleep(10);
    }
    if (!response.open(QIODevice::ReadOnly)) return QStringLiteral("no answer read");
    const QByteArray answer = response.readAll();
    response.close();
    response.remove();
    return QString::fromUtf8(answer.mid(answer.indexOf('\n') + 1));
#else
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // as the host: stdout alone
    reader.start(
        QStringLiteral(MIRETAN_READER_PYTHON),
        QStringList({QFileInfo(QStringLiteral(MIRETAN_READER)).dir().filePath(script), path}) +
            arguments);
    if (!reader.waitForFinished(120000)) return QStringLiteral("the reader did not end");
    return QString::fromUtf8(reader.readAllStandardOutput());
#endif
}

}  // namespace miretan::testing
