// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exceptionreport.h"

#include "app/exitstatus.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace tavrino {

namespace {

std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

// Ends the process without unwinding: the report may be deep inside a handler or a nested event loop.
[[noreturn]] void EndNow(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

QString ReportText(const std::string& message) {
    QString sentence = QString::fromUtf8(message);
    if (!sentence.isEmpty() && !sentence.endsWith('.'))
        sentence += '.';
    return sentence +
           "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
}

QString ReportCaption() {
    // arguments() keeps argv[0] as given, so a renamed copy shows its own name.
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).completeBaseName();
}

void ReportException(std::exception_ptr error) {
    static bool reporting = false;
    // An exception while the report is open means the program cannot go on sensibly.
    if (reporting)
        EndNow(AbortExitCode);
    reporting = true;

    QMessageBox box(QMessageBox::Critical, ReportCaption(), ReportText(MessageOf(error)));
    box.setObjectName("ExceptionReport");
    box.setTextFormat(Qt::PlainText);
    // One role for both keeps "OK" before "Abort" whatever order the platform theme prefers.
    QPushButton* ok = box.addButton("&OK", QMessageBox::ActionRole);
    QPushButton* abort = box.addButton("Abort", QMessageBox::ActionRole);
    ok->setObjectName("ok");
    abort->setObjectName("abort");
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();

    if (box.clickedButton() == abort)
        EndNow(AbortExitCode);
    reporting = false;
}

} // namespace tavrino
