/*
 * Takes a background run from start to end and keeps the window's controls in step with it.
 * run_worker connects the worker's signals before starting it, and finished undoes the busy state
 * once the thread ends. The worker pointer doubles as the busy flag, which is why closeEvent
 * refuses to close while it is set.
 */
#include "app/window.h"

#include "app/file_list.h"
#include "app/message_box.h"
#include "app/properties_panel.h"
#include "app/success_dialog.h"
#include "app/worker.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

void Window::run_worker(Worker* run, std::function<void(const QVariant&)> on_done) {
    // Set before set_busy, which reads the run's destination to choose the kind of progress bar.
    worker = run;
    set_busy(true);
    connect(run, &Worker::done, this, std::move(on_done));
    connect(run, &Worker::failed, this, &Window::failed);
    connect(run, &Worker::progress, progress, &QProgressBar::setValue);
    connect(run, &QThread::finished, this, &Window::finished);
    run->start();
}

void Window::finished() {
    if (worker)
        worker->deleteLater();
    // deleteLater only schedules the deletion, so the pointer is cleared here; otherwise set_busy
    // and closeEvent would still see a run.
    worker = nullptr;
    set_busy(false);
    // What the box asked the user to wait for is over.
    if (wait_box_)
        wait_box_->accept();
    QWidget* back = std::exchange(focus_before_run_, nullptr);
    // The exchange stands first so that the flag is reset even when a later condition would have
    // decided.
    if (std::exchange(focus_list_when_idle_, false) || !back || !back->isEnabled() ||
        !back->isVisible())
        back = files; // where the new rows are, or the list the merge read
    back->setFocus(Qt::OtherFocusReason);
    if (pending_success) {
        const auto [destination, count] = *pending_success;
        pending_success.reset();
        success_dialog = new SuccessDialog(destination, count, this);
        success_dialog->open();
    }
}

void Window::set_busy(bool busy) {
    // Must be read before the loop below, since disabling the focused control moves the focus
    // away.
    if (busy && !focus_before_run_) {
        focus_before_run_ = focusWidget();
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{add, add_folder, files, change, custom, clear, filename,
                                         reset_name, double_sided, properties_})
        control->setEnabled(!busy);
    progress->setVisible(busy);
    const bool merging = worker && !worker->destination.isEmpty();
    // A range of 0 to 0 makes Qt show a moving bar without a percentage; a run with a destination
    // gets 0 to 100.
    progress->setRange(0, merging ? 100 : 0);
    progress->setValue(0);
    merge->setText(busy ? tr("WORKING\u2026") : tr("MERGE FILES"));
    refresh();
}

void Window::failed(const QString& message) {
    status->setText(tr("Could not complete the operation. Your original PDFs are unchanged."));
    show_warning(this, QStringLiteral("Tandrel"), message);
}

void Window::closeEvent(QCloseEvent* event) {
    if (worker) {
        event->ignore();
        if (wait_box_)
            return; // already asking
        show_information(this, tr("Please wait"),
                         tr("Please wait for the current operation to finish before "
                            "closing."),
                         &wait_box_);
        return;
    }
    event->accept();
}
