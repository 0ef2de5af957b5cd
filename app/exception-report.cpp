// SPDX-FileCopyrightText: 2026 The Tavrino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exception-report.h"

#include "app/caption.h"
#include "app/exit-status.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WASM
#include "window/web-page.h"

#include <emscripten/emscripten.h>
#endif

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
#ifdef Q_OS_WASM
    // The page's event loop keeps the program alive past a plain exit; this one ends it, and the page says
    // so.
    emscripten_force_exit(code);
#endif
    std::_Exit(code);
}

bool reporting = false;

} // namespace

QString ReportText(const std::string& message) {
    QString sentence = QString::fromUtf8(message);
    if (!sentence.isEmpty() && !sentence.endsWith('.'))
        sentence += '.';
    return sentence +
           "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
}

QString ReportCaption() {
    return QString::fromStdU16String(ProgramCaption().u16string());
}

void ReportException(std::exception_ptr error) {
    // An exception while the report is open means the program cannot go on sensibly.
    if (reporting)
        EndNow(AbortExitCode);
    reporting = true;

    auto* box = new QMessageBox(QMessageBox::Critical, ReportCaption(), ReportText(MessageOf(error)));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("ExceptionReport");
    box->setTextFormat(Qt::PlainText);
    // One role for both keeps "OK" before "Abort" whatever order the platform theme prefers.
    QPushButton* ok = box->addButton("&OK", QMessageBox::ActionRole);
    QPushButton* abort = box->addButton("Abort", QMessageBox::ActionRole);
    ok->setObjectName("ok");
    abort->setObjectName("abort");
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    QObject::connect(box, &QMessageBox::finished, [box, abort] {
        if (box->clickedButton() == abort)
            EndNow(AbortExitCode);
        reporting = false;
    });
#ifdef Q_OS_WASM
    // A page cannot wait here: the report opens, the handler's caller goes on, and the report stays modal.
    box->open();
    BringToFront(box);
    AnnounceOnPage(box->text());
#else
    box->exec();
#endif
}

} // namespace tavrino
